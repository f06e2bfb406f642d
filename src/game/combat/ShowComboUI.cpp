/*
 * Shows combo counts and critical labels for both sides in answer to two events. Start registers
 * the handlers and looks up the clip players, and the handlers then pick the side from the
 * payload, write the text and play a clip. A missing clip player means no animation, not an error.
 */
#include "game/combat/ShowComboUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"

namespace game {
namespace {

// Gives null both for an unset widget and for one whose object has no clip player, so the handlers
// need a single check.
template <class W>
engine::ClipPlayer* ClipsOf(const W* widget) {
    return widget != nullptr ? widget->gameObject().template GetComponent<engine::ClipPlayer>() : nullptr;
}

}  // namespace

void ShowComboUI::Start() {
    EventDispatcherExtension::RegisterListener(*this, EventID::OnShowCombo,
                                               Callback(this, &ShowComboUI::OnShowCombo));
    EventDispatcherExtension::RegisterListener(*this, EventID::OnShowCritical,
                                               Callback(this, &ShowComboUI::OnShowCritical));
    pComboAnim = ClipsOf(playerHitIm);
    pCritAnim = ClipsOf(playerCritTxt);
    eComboAnim = ClipsOf(enemyHitIm);
    eCritAnim = ClipsOf(enemyCritTxt);
}

void ShowComboUI::OnShowCombo(const TempData& data) {
    engine::Text* text = data.isPlayer ? playerComboTxt : enemyComboTxt;
    engine::ClipPlayer* clips = data.isPlayer ? pComboAnim : eComboAnim;
    if (text == nullptr) return;
    // The clips show and hide the badge: while one of them runs, the count is on screen.
    const bool shown = clips != nullptr && (clips->IsPlaying(newCombo) || clips->IsPlaying(addCombo));
    // The text is written before any clip starts, so the badge appears with the new count.
    text->text = std::to_string(data.comboCount);
    if (engine::Text* word = data.isPlayer ? playerHitsTxt : enemyHitsTxt)
        word->text = data.comboCount == 1 ? "HIT" : "HITS";
    if (clips == nullptr) return;
    if (shown) {
        // Stopping first lets a quick next strike restart the clip from its beginning even while
        // it is still running.
        clips->Stop();
        clips->Play(addCombo);
    } else {
        clips->Play(newCombo);
    }
}

void ShowComboUI::OnShowCritical(const CharacterType& type) {
    switch (type) {
        case CharacterType::Player:
            if (pCritAnim != nullptr) pCritAnim->Play(pCrit);
            return;
        case CharacterType::Enemy:
        case CharacterType::Boss:
            if (eCritAnim != nullptr) eCritAnim->Play(eCrit);
            return;
    }
    // Reached only by a value outside the three cases above, as each of them returns.
    engine::Log::Error("ShowComboUI: critical hit of character type " +
                       std::to_string(static_cast<int>(type)) + " shows no label");
}

}  // namespace game
