/*
 * Puts up the loading overlay for the coming fight and starts its clip. The overlay is activated
 * first, then the old match display is reset and the opponent's portrait chosen, and the clip is
 * played last. Without a clip player nothing is shown and an error is logged.
 */
#include "game/modes/LoadingGameController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "game/combat/FightServices.h"
#include "game/modes/OnPlayManager.h"

namespace game {

void LoadingGameController::Awake() {
    ins = this;
}

void LoadingGameController::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void LoadingGameController::PlayLoadingAnimation(int32_t index) {
    if (anim == nullptr) {
        engine::Log::Error("LoadingGameController: no loading overlay; the fight cannot start");
        return;
    }
    anim->gameObject().SetActive(true);
    // The last match's clock, bars and caption do not stand under "GET READY".
    if (OnPlayManager::ins != nullptr) OnPlayManager::ins->ResetHud();
    const PlayerProgress* progress = FightServices::ins.progress;
    if (enemyAvartar != nullptr && progress != nullptr) {
        const auto& skins = progress->config().enemySkins;
        // A negative index counts as 0, and others wrap at 20, so 23 gives skin 3. The wrap does
        // not follow the list's length: with fewer skins the number can fall past the end, and
        // then the old portrait stays and a warning is logged.
        const size_t skin = static_cast<size_t>(index < 0 ? 0 : index) % 20;
        if (skin < skins.size())
            enemyAvartar->sprite = skins[skin].icon;
        else
            engine::Log::Warning("loading overlay: no enemy skin " + std::to_string(skin) +
                                 " for the portrait");
    }
    anim->Play(AnimName);
}

}  // namespace game
