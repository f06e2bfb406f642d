#include "app/FightSprites.h"

#include <cmath>
#include <functional>
#include <string>

#include "app/MenuSprites.h"
#include "app/ShapePoints.h"
#include "game/core/GameConfig.h"

namespace app {

namespace {

using engine::Hex;
using engine::Rgba;
using engine::Vector2;

engine::VectorShape RoundMarker(const char* name, bool won) {
    engine::VectorShape shape{name, {}};
    shape.parts.push_back({CirclePoints({0.5f, 0.5f}, 0.46f), won ? Hex(0x2a2433) : Hex(0x2a2433, 170),
                           engine::kOutlineColour, 3});
    if (won)
        shape.parts.push_back({StarPoints({0.5f, 0.53f}, 0.38f, 0.16f), Hex(0xffcf3a), Hex(0x9a6a10), 2});
    else
        shape.parts.push_back({CirclePoints({0.5f, 0.5f}, 0.2f), Hex(0x6a6478), std::nullopt, 0});
    return shape;
}

/// A bust on a backdrop, its colours picked from the name so each opponent looks its own.
engine::VectorShape Portrait(const std::string& name) {
    const size_t hash = std::hash<std::string>{}(name);
    constexpr Rgba kSkins[] = {Hex(0xe0b48a), Hex(0xc98f65), Hex(0x8d5a3b), Hex(0xf1c9a5)};
    constexpr Rgba kCloth[] = {Hex(0xb83a2e), Hex(0x7b3fa0), Hex(0x2f7a4d), Hex(0xa86a1c), Hex(0x38566e)};
    const Rgba skin = kSkins[hash % std::size(kSkins)];
    const Rgba cloth = kCloth[(hash / 7) % std::size(kCloth)];
    engine::VectorShape shape{name, {}};
    shape.parts.push_back(
        {{{0.04f, 0.04f}, {0.96f, 0.04f}, {0.96f, 0.96f}, {0.04f, 0.96f}}, Hex(0x3a1f24), Hex(0xef4444), 4});
    shape.parts.push_back({{{0.14f, 0.96f}, {0.2f, 0.72f}, {0.5f, 0.64f}, {0.8f, 0.72f}, {0.86f, 0.96f}},
                           cloth,
                           engine::kOutlineColour,
                           3});
    shape.parts.push_back({CirclePoints({0.5f, 0.42f}, 0.2f), skin, engine::kOutlineColour, 3});
    shape.parts.push_back({{{0.36f, 0.38f}, {0.64f, 0.38f}, {0.64f, 0.43f}, {0.36f, 0.43f}},
                           engine::kOutlineColour,
                           std::nullopt,
                           0});
    return shape;
}

}  // namespace

std::vector<engine::VectorShape> FightSprites(const game::GameConfig& config) {
    std::vector<engine::VectorShape> shapes{RoundMarker("roundWon", true), RoundMarker("roundNone", false)};
    for (const game::EnemySkin& look : config.enemySkins)
        if (!look.icon.empty()) shapes.push_back(Portrait(look.icon));
    for (engine::VectorShape& shape : MenuSprites()) shapes.push_back(std::move(shape));
    return shapes;
}

}  // namespace app
