#pragma once

// The equipment operations that change the player's progress: buying, upgrading, selling,
// wearing and taking off pieces, and buying and wearing weapon skins. Each one is a single store
// transaction through `GameManager::Transaction`, so the money and the owned records move
// together or not at all, and a balance never goes below 0. Screens call these and then post
// their events; nothing here touches a widget. Main thread only.

#include <cstdint>

#include "game/core/Enums.h"

namespace game {

class GameManager;

/// What an operation did.
enum class TradeResult {
    Done,      ///< stored
    TooPoor,   ///< the balance is below the price: nothing changed
    Unknown,   ///< no such owned piece, catalogue entry or skin: nothing changed
    MaxLevel,  ///< the piece is at level 10 already: nothing changed
    Locked,    ///< the campaign has not reached the entry's or skin's unlock level: nothing changed
    Refused,   ///< the store refused the writes: nothing changed
};

/// Readable name of a result ("Done", "TooPoor", ...), for logs and test names.
const char* TradeResultName(TradeResult result);

class EquipmentTrade {
  public:
    /// Buys a new piece of catalogue entry `position` for its buying price in coins: it gets the
    /// next id, level 1, and is worn at once when its slot is empty. `newId`, when given, receives
    /// the new piece's id.
    static TradeResult BuyItem(GameManager& progress, int32_t position, int32_t* newId = nullptr);
    /// Raises owned piece `id` one level for coins (`Gold`) or gems (`Gem`), and counts the upgrade
    /// for the daily quest.
    static TradeResult UpgradeItem(GameManager& progress, int32_t id, MoneyType money);
    /// Sells owned piece `id` for half of what it cost in coins; a worn piece leaves its slot
    /// empty. `paid`, when given, receives the coins paid.
    static TradeResult SellItem(GameManager& progress, int32_t id, int32_t* paid = nullptr);
    /// Wears owned piece `id` in its slot; the piece worn there before goes back to the bag.
    static TradeResult EquipItem(GameManager& progress, int32_t id);
    /// Takes owned piece `id` off; its slot becomes empty.
    static TradeResult UnEquipItem(GameManager& progress, int32_t id);
    /// Buys weapon skin `skinIndex` for its coin price (`Gold`) or a tenth of it in gems (`Gem`)
    /// and wears it.
    static TradeResult BuySkin(GameManager& progress, int32_t skinIndex, MoneyType money);
    /// Wears owned weapon skin `skinIndex`; the skin worn before stays owned.
    static TradeResult EquipSkin(GameManager& progress, int32_t skinIndex);
};

}  // namespace game
