#pragma once

#include <vector>

#include "engine/render/VectorShape.h"

namespace game {
struct GameConfig;
}

namespace app {

/// The fight screen's pictures as vector shapes: the round markers ("roundWon", "roundNone") and
/// a portrait for every opponent look of `config` (named by its `icon`).
std::vector<engine::VectorShape> FightSprites(const game::GameConfig& config);

}  // namespace app
