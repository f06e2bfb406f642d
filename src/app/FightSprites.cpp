#include "app/FightSprites.h"

#include <cmath>
#include <functional>
#include <string>

#include "app/MenuSprites.h"
#include "app/ShapePoints.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/components/SkeletonDataCache.h"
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

/// The part of `polygon` inside the square [lo, hi] x [lo, hi], cut edge by edge.
std::vector<Vector2> ClipToSquare(std::vector<Vector2> polygon, float lo, float hi) {
    // Each side: which coordinate it limits, its value, and whether points keep below it.
    struct Side {
        bool x;
        float at;
        bool below;
    };
    for (const Side side :
         {Side{true, lo, false}, Side{true, hi, true}, Side{false, lo, false}, Side{false, hi, true}}) {
        const auto value = [&](Vector2 p) { return side.x ? p.x : p.y; };
        const auto keeps = [&](Vector2 p) { return side.below ? value(p) <= side.at : value(p) >= side.at; };
        std::vector<Vector2> kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (keeps(a)) kept.push_back(a);
            if (keeps(a) != keeps(b)) {
                const float t = (side.at - value(a)) / (value(b) - value(a));
                kept.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            }
        }
        polygon = std::move(kept);
        if (polygon.size() < 3) return {};
    }
    return polygon;
}

/// The look's bust: its own skeleton in the set-up pose, in its own colours, framed on the head,
/// facing left toward the player and cut at the frame. Weapons are left out.
engine::VectorShape Portrait(const game::EnemySkin& look) {
    constexpr float kInner = 0.07f;
    constexpr Rgba kBackdrop = Hex(0x3a1f24), kFrame = Hex(0xef4444);
    engine::VectorShape shape{look.icon, {}};
    const std::vector<Vector2> frame{{0.04f, 0.04f}, {0.96f, 0.04f}, {0.96f, 0.96f}, {0.04f, 0.96f}};
    shape.parts.push_back({frame, kBackdrop, kFrame, 4});
    const std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonDataCache::Get(look.skeleton);
    if (data == nullptr) return shape;
    engine::Skeleton skeleton(data);
    skeleton.SetToSetupPose();
    Vector2 head;
    if (!skeleton.BoneWorldPosition("head", head)) return shape;
    std::vector<engine::DrawShape> shapes;
    skeleton.CollectDrawShapes(shapes);
    // About the head and shoulders across the frame, the face a little above its centre.
    constexpr float kSpan = 0.6f;
    const Vector2 centre{head.x, head.y + 0.08f};
    for (const engine::DrawShape& part : shapes) {
        if (part.slot != nullptr && part.slot->name.starts_with("weapon")) continue;
        std::vector<Vector2> points;
        for (Vector2 p : part.points)
            points.push_back({0.5f - (p.x - centre.x) / kSpan, 0.5f - (p.y - centre.y) / kSpan});
        points = ClipToSquare(std::move(points), kInner, 1 - kInner);
        if (!points.empty())
            shape.parts.push_back({points, part.fill, part.outline.value_or(engine::kOutlineColour), 2});
    }
    shape.parts.push_back({frame, Hex(0x000000, 0), kFrame, 4});
    return shape;
}

}  // namespace

std::vector<engine::VectorShape> FightSprites(const game::GameConfig& config) {
    std::vector<engine::VectorShape> shapes{RoundMarker("roundWon", true), RoundMarker("roundNone", false)};
    for (const game::EnemySkin& look : config.enemySkins)
        if (!look.icon.empty()) shapes.push_back(Portrait(look));
    for (engine::VectorShape& shape : MenuSprites()) shapes.push_back(std::move(shape));
    return shapes;
}

}  // namespace app
