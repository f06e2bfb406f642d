#pragma once

#include "scene/screens/ScreenContext.h"

namespace game {

/// Fills `context.ui->inventoryUI`: the worn pieces and skin around a preview fighter with its
/// move list, the five slot tabs over the owned pieces, the information panel, and the owned
/// skins. The logic is `InventoryManager` and the list controllers.
void BuildInventoryScreen(ScreenContext& context);

}  // namespace game
