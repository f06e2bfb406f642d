#pragma once

// The home page: the top bar (title, coin and gem balances, settings, quit), the centre (the
// character, inventory, shop, daily-quest, free-reward and how-to-play buttons and the progress
// card) and the mode choice (campaign, survival, boss fights, training).

#include "scene/screens/ScreenContext.h"

namespace game {

/// Fills `context.ui->homePageUI`, `centerHome` and `mapChoose`, and sets the balance labels.
void BuildHomeScreen(ScreenContext& context);
/// Fills `context.ui->characterUI`: the worn skin and equipment.
void BuildCharacterScreen(ScreenContext& context);

}  // namespace game
