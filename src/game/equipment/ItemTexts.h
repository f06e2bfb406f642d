#pragma once

// The stat lines of the equipment panels: "Atk:\t12" for an owned piece at its level, and
// "Atk:\t5/ Max:\t14" (level 1 and level 10) for a catalogue entry in the shop. A ring has a
// second line for its critical damage; the other slots have none.

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/WeaponData.h"
#include "game/equipment/Item.h"

namespace game {

struct StatLines {
    std::string line1;
    std::optional<std::string> line2;  ///< shown only when set
};

/// The lines of a piece of `item` at `level`.
StatLines OwnedStatLines(const Item& item, int32_t level);
/// The lines of `item` in the shop: its level-1 and level-10 values.
StatLines ShopStatLines(const Item& item);
/// The balance line of the equipment screens: "Coins 1200   Gems 30".
std::string BalanceText(int32_t coins, int32_t gems);
/// Icon scale of a piece in the panels and lists: rings are drawn larger.
float IconScale(ItemType type);
/// Icon scale of a weapon skin: its `scaler` applied to the icon's own size every time it is
/// drawn (never on top of the scale it had), 1 when the skin gives none.
float SkinIconScale(const Weapon& skin);

}  // namespace game
