/*
 * Draws one quest row for a given state and turns a press of its button into a payment. SetUp only
 * arranges pictures, button and marker; Claim does not rely on what is drawn but loads the stored
 * states again and decides from those. The state change and the payment share one transaction, and
 * the sound, the balance and the row's new look follow only when it reports success.
 */
#include "game/quests/DailyQuestItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/GameManager.h"
#include "game/quests/DailyQuestController.h"
#include "game/quests/QuestRules.h"
#include "game/quests/RewardPayment.h"
#include "game/ui/AudioManager.h"

namespace game {
namespace {

void SetActive(engine::GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

}  // namespace

void DailyQuestItem::Start() {
    if (claimBtn != nullptr) claimBtn->AddListener([this] { Claim(); });
}

void DailyQuestItem::SetUp(QuestState state) {
    if (valueText != nullptr) valueText->text = "x" + std::to_string(value);
    if (panel != nullptr) (type == MoneyType::Gold ? panel->i_Gold : panel->i_Gem).ApplyTo(coin);
    engine::GameObject* button = claimBtn != nullptr ? &claimBtn->gameObject() : nullptr;
    switch (state) {
        case QuestState::Get:
            if (claimBtn != nullptr) claimBtn->interactable = true;
            SetActive(button, true);
            if (panel != nullptr) panel->canClaim.ApplyTo(btnImage);
            break;
        case QuestState::CantGet:
            if (claimBtn != nullptr) claimBtn->interactable = false;
            SetActive(button, false);
            SetActive(clamedTxt, false);
            break;
        case QuestState::Received:
            SetActive(button, false);
            SetActive(clamedTxt, true);
            break;
    }
}

bool DailyQuestItem::Claim() {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return false;
    const bool paid = progress->Transaction([&] {
        // Counters and states are read at the moment of the press, because the drawn row may be
        // out of date, for instance after a day change.
        std::vector<QuestState> states = QuestRules::LoadStates(*progress, DailyCounters::Read(*progress));
        // The range check must come first: index is a plain public field, and a wrong one would
        // read outside the list.
        if (index < 0 || index >= static_cast<int32_t>(states.size()) ||
            states[static_cast<size_t>(index)] != QuestState::Get) {
            engine::Log::Warning("quests: quest " + std::to_string(index) +
                                 " is not claimable; nothing paid");
            return false;
        }
        // Storing Received in the same transaction as the payment is what makes a second press
        // fail the check above.
        states[static_cast<size_t>(index)] = QuestState::Received;
        progress->DailyQuestState(states);
        RewardPayment::Pay(*progress, type, value);
        return true;
    });
    if (!paid) return false;
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayAudio(AudioType::PopupClaim);
    RewardPayment::ShowBalance(*progress, type);
    // Gives the row the look of SetUp(QuestState::Received) at once, without waiting for the panel
    // to open again.
    SetActive(claimBtn != nullptr ? &claimBtn->gameObject() : nullptr, false);
    SetActive(clamedTxt, true);
    return true;
}

}  // namespace game
