/*
 * Shows the page while its clip plays, then hides it and reveals the main screen; when the clip
 * cannot play, Play calls OnLoadComplete directly, so start-up does not wait for an end event.
 */
#include "game/ui/LoadingPage.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ClipPlayer.h"

namespace game {

void LoadingPage::Awake() {
    clips_ = gameObject().GetComponent<engine::ClipPlayer>();
    if (clips_ == nullptr) {
        engine::Log::Error("loading page: no clip player on " + gameObject().name() + "; it ends at once");
        return;
    }
    clips_->onClipEnd.AddListener([this](const std::string& clip) {
        // The event reports whichever clip ended, so others are ignored.
        if (clip == AnimName) OnLoadComplete();
    });
}

void LoadingPage::Play() {
    gameObject().SetActive(true);
    if (clips_ == nullptr || !clips_->Play(AnimName)) OnLoadComplete();
}

void LoadingPage::OnLoadComplete() {
    gameObject().SetActive(false);
    if (uiMain != nullptr) uiMain->SetActive(true);
}

}  // namespace game
