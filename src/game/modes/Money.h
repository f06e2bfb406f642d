#pragma once

// Adding a payment to a stored balance without leaving what the store holds.

#include <algorithm>
#include <cstdint>

namespace game {

/// `balance` + `amount`, kept within 0 and the largest balance the store keeps.
inline int32_t AddMoney(int32_t balance, int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{balance} + amount, 0, INT32_MAX));
}

}  // namespace game
