#include "app/MenuSprites.h"

#include "app/ShapePoints.h"

namespace app {
namespace {

using engine::Hex;

engine::VectorShape StarSprite(const char* name, bool lit) {
    engine::VectorShape shape{name, {}};
    shape.parts.push_back({StarPoints({0.5f, 0.54f}, 0.48f, 0.2f), lit ? Hex(0xffcf3a) : Hex(0x4a4656),
                           lit ? Hex(0x9a6a10) : engine::kOutlineColour, 3});
    return shape;
}

engine::VectorShape Lock() {
    engine::VectorShape shape{"lock", {}};
    // The shackle: an arch of two posts and a bar, under the body.
    shape.parts.push_back({{{0.26f, 0.5f},
                            {0.26f, 0.22f},
                            {0.36f, 0.1f},
                            {0.64f, 0.1f},
                            {0.74f, 0.22f},
                            {0.74f, 0.5f},
                            {0.62f, 0.5f},
                            {0.62f, 0.26f},
                            {0.56f, 0.2f},
                            {0.44f, 0.2f},
                            {0.38f, 0.26f},
                            {0.38f, 0.5f}},
                           Hex(0xb8b4c4),
                           engine::kOutlineColour,
                           3});
    shape.parts.push_back({{{0.16f, 0.44f}, {0.84f, 0.44f}, {0.84f, 0.92f}, {0.16f, 0.92f}},
                           Hex(0xe0a526),
                           engine::kOutlineColour,
                           3});
    shape.parts.push_back({CirclePoints({0.5f, 0.64f}, 0.07f, 12), engine::kOutlineColour, std::nullopt, 0});
    shape.parts.push_back({{{0.47f, 0.66f}, {0.53f, 0.66f}, {0.55f, 0.8f}, {0.45f, 0.8f}},
                           engine::kOutlineColour,
                           std::nullopt,
                           0});
    return shape;
}

engine::VectorShape Beaten() {
    engine::VectorShape shape{"beaten", {}};
    shape.parts.push_back({CirclePoints({0.5f, 0.5f}, 0.46f), Hex(0x2f7a4d), engine::kOutlineColour, 4});
    shape.parts.push_back(
        {{{0.24f, 0.5f}, {0.34f, 0.4f}, {0.45f, 0.52f}, {0.68f, 0.28f}, {0.78f, 0.38f}, {0.45f, 0.72f}},
         Hex(0xf4f1e8),
         engine::kOutlineColour,
         3});
    return shape;
}

}  // namespace

std::vector<engine::VectorShape> MenuSprites() {
    return {StarSprite("starLit", true), StarSprite("starDark", false), Lock(), Beaten()};
}

}  // namespace app
