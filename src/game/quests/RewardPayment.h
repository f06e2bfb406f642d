#pragma once

// Paying a quest's or a free reward's prize: the amount times the VIP coefficient added to the
// coins or gems, and the new balance shown on the currency labels.

#include <cstdint>

#include "game/core/Enums.h"

namespace game {

class GameManager;

struct RewardPayment {
    /// Adds `value` x `heSo` to the balance of `type` (capped at the largest balance). Call it
    /// inside `GameManager::Transaction` together with the claimed state it pays for.
    static void Pay(GameManager& progress, MoneyType type, int32_t value);
    /// Shows the stored balance of `type` on the currency labels, when there are labels.
    static void ShowBalance(GameManager& progress, MoneyType type);
};

}  // namespace game
