#include "game/quests/FreeRewardItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/API.h"
#include "game/progress/GameManager.h"
#include "game/quests/FreeRewardController.h"
#include "game/quests/RewardPayment.h"
#include "game/ui/AudioManager.h"

namespace game {

void FreeRewardItem::Start() {
    if (rewardBtn != nullptr) rewardBtn->AddListener([this] { Reward(); });
}

void FreeRewardItem::SetUp(int32_t index, int32_t count) {
    if (indexText != nullptr) indexText->text = std::to_string(id);
    if (valueText != nullptr) valueText->text = "x" + std::to_string(value);
    if (panel != nullptr) (type == MoneyType::Gold ? panel->goldIm : panel->gemIm).ApplyTo(moneyIcon);
    engine::Log::Info("free reward " + std::to_string(id) + ": " + std::to_string(index));
    engine::GameObject* button = rewardBtn != nullptr ? &rewardBtn->gameObject() : nullptr;
    // Only a claimable row shows its button (a row claimed yesterday gets it back after a day
    // change); a waiting row shows its wait in its place.
    if (button != nullptr) button->SetActive(index == 0);
    if (index == -1 && countDownText != nullptr) {
        countDownText->gameObject().SetActive(true);
        countDownText->text = "CLAIMED";
    } else if (index == 0) {
        if (countDownText != nullptr) countDownText->gameObject().SetActive(false);
        if (panel != nullptr) panel->CanGetIm.ApplyTo(btnImage);
    } else if (index == 1 && countDownText != nullptr) {
        countDownText->gameObject().SetActive(true);
        if (count == 0 && panel != nullptr && id >= 1 && id <= static_cast<int32_t>(panel->t.size()))
            countDownText->text = FreeRewardController::Clock(panel->t[static_cast<size_t>(id - 1)]);
    }
}

void FreeRewardItem::Reward() {
    if (countDownText != nullptr && countDownText->gameObject().activeSelf()) return;
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayAudio(AudioType::PopupClaim);
    if (API::Instance == nullptr) {
        engine::Log::Warning("free reward: no ads service; nothing shown");
        return;
    }
    // The row may be gone when the video ends (the scene torn down); the component's life is the
    // scene's, so a plain pointer is safe while the facade lives in the same scene.
    API::Instance->ShowVideo([this] { OnComplete(); });
}

bool FreeRewardItem::OnComplete() {
    GameManager* progress = GameManager::ins;
    if (progress == nullptr) return false;
    const int32_t position = id - 1;
    const bool paid = progress->Transaction([&] {
        // A second video for the same row, or one that ended after a day change, pays nothing.
        if (progress->GetFreeRewardCount() != position) {
            engine::Log::Warning("free reward " + std::to_string(id) + " is no longer the next to claim (" +
                                 std::to_string(progress->GetFreeRewardCount()) + " claimed); nothing paid");
            return false;
        }
        progress->GetFreeRewardCount(position + 1);
        RewardPayment::Pay(*progress, type, value);
        progress->SetCanGetReward(0);
        return true;
    });
    if (!paid) return false;
    SetUp(-1, 0);
    RewardPayment::ShowBalance(*progress, type);
    if (panel != nullptr) panel->StartCountDown(id);
    progress->StartTime();
    return true;
}

}  // namespace game
