/*
 * Applies a weapon skin's look to a fighter's animator and skeleton, each handled independently of
 * the other.
 */
#include "game/equipment/SkinDressing.h"

#include "engine/animation/components/Animator.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/animation/components/StateMachineAssetCache.h"

namespace game {

void DressInSkin(engine::Animator* animator, engine::SkeletonAnimation* skeleton, const Weapon& skin) {
    if (animator != nullptr) {
        // When no state machine is found, the animator keeps the one it has.
        if (auto machine = engine::StateMachineAssetCache::Get(skin.controller)) animator->SetAsset(machine);
    }
    if (skeleton != nullptr) {
        skeleton->SetSkin(skin.skinName);
        // Must follow `SetSkin`, so that the set-up pose is taken with the new skin.
        skeleton->SetToSetupPose();
    }
}

}  // namespace game
