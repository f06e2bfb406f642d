#pragma once

// Turns a family's move tables into keyed bone timelines for one rig: the two-handed grip and the
// ground contact are solved per key, so every build keeps its feet (or back) on the floor.

#include <vector>

#include "ContentModel.h"
#include "Moves.h"
#include "Rig.h"

namespace fightergen {

/// The final pose of `key` in `move` of `family` on `rig`.
Pose SolveKey(const Rig& rig, const FamilyDef& family, const MoveDef& move, const KeyPose& key);

/// Every animation of `family`, named prefix + suffix.
std::vector<AnimationDef> BuildAnimations(const Rig& rig, const FamilyDef& family);

/// The bone timelines of `own` that differ from those of `shared` (the same moves on another
/// build). Throws when `own` cannot be told that way: another animation list, or a bone whose
/// timeline the other lacks or has with other properties.
std::vector<AnimationChangeDef> AnimationChanges(const std::vector<AnimationDef>& shared,
                                                 const std::vector<AnimationDef>& own);

}  // namespace fightergen
