#pragma once

// Writes the content model in the JSON formats of the engine's skeleton and state machine loaders
// (engine/animation/SkeletonJson.h, StateMachineAsset.h). One item per line, so a change to the
// content shows as a readable diff.

#include <string>

#include "ContentModel.h"

namespace fightergen {

std::string SkeletonJsonText(const SkeletonDef& skeleton);
/// A file of shared skins: {"skins": [...]}.
std::string SkinFileJsonText(const std::vector<SkinDef>& skins);
/// A file of shared animations: {"animations": [...]}.
std::string AnimationFileJsonText(const std::vector<AnimationDef>& animations);
std::string MachineJsonText(const MachineDef& machine);

}  // namespace fightergen
