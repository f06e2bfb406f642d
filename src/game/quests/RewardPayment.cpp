/*
 * Adds a prize to one of two stored currencies and, as a separate step, shows whatever balance is
 * stored, so showing comes after paying.
 */
#include "game/quests/RewardPayment.h"

#include <algorithm>
#include <climits>

#include "game/progress/GameManager.h"
#include "game/ui/UIManager.h"

namespace game {

void RewardPayment::Pay(GameManager& progress, MoneyType type, int32_t value) {
    const bool gold = type == MoneyType::Gold;
    const int64_t balance = gold ? progress.GetCoin() : progress.GetGem();
    // Widening before the multiplication lets the cap see the full sum: with a coefficient of 1,
    // 2147483600 plus 100 is stored as 2147483647.
    const int64_t paid = std::min<int64_t>(balance + int64_t{value} * progress.heSo, INT32_MAX);
    if (gold)
        progress.SetCoin(static_cast<int32_t>(paid));
    else
        progress.SetGem(static_cast<int32_t>(paid));
}

void RewardPayment::ShowBalance(GameManager& progress, MoneyType type) {
    if (UIManager::ins == nullptr) return;
    if (type == MoneyType::Gold)
        UIManager::ins->ChangeCoin(progress.GetCoin());
    else
        UIManager::ins->ChangeGem(progress.GetGem());
}

}  // namespace game
