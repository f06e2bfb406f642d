#pragma once

// The weapon skins: one per weapon skin name, each family with its own shape (axe head, curved
// blade, straight sword with guard, spiked mace, long spear, short dagger, knuckle gauntlet) and
// each skin with its own colours and proportions.

#include <string>
#include <vector>

#include "ContentModel.h"

namespace fightergen {

struct WeaponSkin {
    SkinDef skin;
    std::string family;  ///< weapon family prefix
    Vector2 tip;         ///< the striking point in the weapon bone's space (the hand's for fists)
    float width = 0;     ///< across the striking part, world units
    bool dual = false;   ///< carried in both hands
};

/// Every weapon skin in the order of the game's skin table.
const std::vector<WeaponSkin>& WeaponSkins();

}  // namespace fightergen
