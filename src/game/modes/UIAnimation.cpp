/*
 * Turns the end of an overlay clip into the bus event that moves the game on. Awake hooks the clip
 * player, OnClipEnd picks the handler by clip name, and ForMode selects the event for the current
 * mode, so one overlay component serves campaign, survival and boss fights.
 */
#include "game/modes/UIAnimation.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "game/core/EventDispatcher.h"
#include "game/modes/CampaignController.h"
#include "game/modes/GameController.h"
#include "game/modes/LoadingGameController.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

EventID ForMode(EventID campaign, EventID survival, EventID boss) {
    // Without a GameController the campaign event is chosen.
    switch (GameController::ins != nullptr ? GameController::ins->mode : GameMode::Campaign) {
        case GameMode::Survival:
            return survival;
        case GameMode::BossMode:
            return boss;
        case GameMode::Campaign:
            break;
    }
    return campaign;
}

}  // namespace

void UIAnimation::Awake() {
    clips = gameObject().GetComponent<engine::ClipPlayer>();
    // Does nothing when this object has no ClipPlayer; no start event is then posted from here.
    if (clips != nullptr) clips->onClipEnd.AddListener([this](const std::string& clip) { OnClipEnd(clip); });
}

void UIAnimation::Start() {
    Bus::RegisterListener(*this, EventID::OnEndGame, Callback(this, &UIAnimation::OnEndGame));
}

void UIAnimation::OnClipEnd(const std::string& clip) {
    // Clips with other names end without posting anything.
    if (clip == LoadingGameController::AnimName)
        OnEndLoadingGame();
    else if (clip == CampaignController::WaitAnim)
        OnEndWaitForFight();
}

void UIAnimation::OnEndLoadingGame() {
    // Off first: a start handler may play this overlay's clip again.
    gameObject().SetActive(false);
    Bus::PostEvent(
        *this, ForMode(EventID::OnPlayCampaignGame, EventID::OnPlaySurvivalMode, EventID::OnPlayBossMode));
}

void UIAnimation::OnEndWaitForFight() {
    // Hidden before the event, as above, so that a handler showing the overlay again is not
    // undone.
    gameObject().SetActive(false);
    Bus::PostEvent(*this, ForMode(EventID::OnWaitTFightCampaign, EventID::OnWaitToFightSurvival,
                                  EventID::OnWaitToFightBossMode));
}

void UIAnimation::OnEndGame() {
    // The game may end in the middle of a clip, so it is stopped before the overlay is hidden.
    if (clips != nullptr) clips->Stop();
    gameObject().SetActive(false);
}

}  // namespace game
