#pragma once

#include "scene/screens/ScreenContext.h"

namespace game {

class PurchaseService;
struct ShopOffers;

/// Fills `context.ui->shopUI`: the skin tab (a preview fighter trying skins on, move buttons,
/// every skin in a strip), the five equipment tabs (the slot's catalogue and the entry's panel),
/// the confirmation popup, and the gem and pack pages of `offers`, whose buy buttons go through
/// `purchases` (both borrowed; they outlive the scene). The logic is `ShopManager`, `IAPManager` and the
/// lists.
void BuildShopScreen(ScreenContext& context, const ShopOffers& offers, PurchaseService& purchases);

}  // namespace game
