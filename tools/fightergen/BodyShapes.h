#pragma once

// The slots of a fighter skeleton in draw order and the "default" skin: the body of one look as
// flat-coloured polygons with a dark outline.

#include <vector>

#include "ContentModel.h"
#include "Looks.h"
#include "Rig.h"

namespace fightergen {

/// Slots back to front: the back hand's weapon, the back arm and leg, the body and head, the front
/// leg, the front weapon and the front arm. Weapon and gauntlet slots show only under weapon skins.
std::vector<SlotDef> BodySlots(const Look& look);

/// The "default" skin of `look` on `rig`.
SkinDef BodySkin(const Look& look, const Rig& rig);

}  // namespace fightergen
