#pragma once

#include <vector>

#include "engine/render/VectorShape.h"

namespace game {
struct GameConfig;
struct ItemData;
}  // namespace game

namespace app {

/// The equipment screens' pictures, read from the generated shape files: every catalogue entry's
/// icon, every weapon skin's icon and the rarity frames. A missing or broken file is logged and
/// left out (its widgets then draw nothing).
std::vector<engine::VectorShape> EquipmentSprites(const game::GameConfig& config,
                                                  const game::ItemData& items);

}  // namespace app
