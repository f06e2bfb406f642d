#pragma once

// The part of wearing a weapon skin every fighter shares, in fights and on the screens: the
// skin's animation state machine and its skeleton skin, shown from the set-up pose.

#include "game/core/WeaponData.h"

namespace engine {
class Animator;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// Swaps `animator` to the skin's state machine (when it is shipped) and has `skeleton` wear the
/// skin from its set-up pose; either may be null.
void DressInSkin(engine::Animator* animator, engine::SkeletonAnimation* skeleton, const Weapon& skin);

}  // namespace game
