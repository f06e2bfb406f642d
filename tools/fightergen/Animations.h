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

/// Every animation of every family, named prefix + suffix.
std::vector<AnimationDef> BuildAnimations(const Rig& rig);

}  // namespace fightergen
