#pragma once

// The equipment and skin icons in the fight's flat style: a silhouette of the slot or weapon
// family with a dark outline, coloured by rarity, with the rarity's stars along the bottom; and
// the rarity frames drawn behind them.

#include <string>

#include "engine/render/VectorShape.h"
#include "game/core/Enums.h"
#include "game/core/WeaponData.h"

namespace icongen {

/// The icon of catalogue tier `tier` (0 to 24) of slot `slot`; its rarity is tier / 5 + 1 and
/// tier % 5 picks the piece's shape.
engine::VectorShape ItemIcon(game::ItemType slot, int tier);
/// The icon of a weapon skin, by its family (`prefix`), rarity and the number in its skin name.
engine::VectorShape SkinIcon(const game::Weapon& skin);
/// The frame behind an icon of rarity `star` (0 frames an empty slot).
engine::VectorShape Frame(int star);

}  // namespace icongen
