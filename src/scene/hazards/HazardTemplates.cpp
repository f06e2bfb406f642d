/*
 * Builds the seven hazard templates and hands them to the director. `BuildHazardTemplates` sets up
 * the collision layers first, because the layer index and player mask it packs into `Build` are
 * looked up by name afterwards. Each builder then makes a root in the template scene, adds its
 * components and polygon look, and returns a reference that is kept as a non-owning pointer.
 * `AssignHazardTemplates` copies those pointers and the view extents into the director.
 */
#include "scene/hazards/HazardTemplates.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "engine/physics/components/BoxCollider2D.h"
#include "engine/physics/components/CircleCollider2D.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/NameTables.h"
#include "game/hazards/Ball.h"
#include "game/hazards/EnvironmentAttack.h"
#include "game/hazards/EnvironmentController.h"
#include "game/hazards/HazardCycle.h"
#include "game/hazards/HazardLook.h"
#include "game/hazards/HeatedGroundEvnironment.h"
#include "game/hazards/LaserController.h"
#include "game/hazards/MagicGroundEnvironment.h"
#include "game/hazards/RotateEnvironment.h"
#include "game/hazards/SelfDestruct.h"
#include "game/hazards/ThunderAttack.h"
#include "game/hazards/TriggerAttackEnvironment.h"
#include "scene/fighters/FightLayers.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UiColour;
using engine::Vector2;

constexpr UiColour kSteel{0.62f, 0.66f, 0.72f, 1};
constexpr UiColour kIce{0.65f, 0.88f, 1.0f, 0.95f};
constexpr UiColour kBolt{1.0f, 0.95f, 0.35f, 1};
// The low alpha keeps the scene visible through a field that spans the full view height.
constexpr UiColour kMagic{0.62f, 0.3f, 0.95f, 0.28f};
constexpr UiColour kRune{0.8f, 0.55f, 1.0f, 0.8f};
constexpr UiColour kHeat{1.0f, 0.42f, 0.1f, 0.85f};
constexpr UiColour kEmitter{0.35f, 0.1f, 0.12f, 1};

/// What every template is built with.
struct Build {
    engine::Scene& scene;
    HazardArena arena;
    // A layer index, as `SetLayer` takes; `playerMask` is a bit mask for the beams, so the two are
    // not interchangeable.
    int hazardLayer;
    std::uint32_t playerMask;
};

/// A trigger box of `size` on `object` (moved to the hazard layer), centred on its origin or at `offset`.
void AddTrigger(const Build& b, GameObject& object, Vector2 size, Vector2 offset = {}) {
    // Set here so that a box trigger cannot be added without the layer that its collision rules
    // hang on.
    object.SetLayer(b.hazardLayer);
    object.AddComponent<engine::BoxCollider2D>(size, offset).SetIsTrigger(true);
}

/// `count` triangles standing on the segment from `base` along `step`, pointing `tip` away.
std::vector<HazardPolygon> Teeth(Vector2 base, Vector2 step, Vector2 tip, int count, UiColour fill) {
    std::vector<HazardPolygon> teeth;
    for (int i = 0; i < count; ++i) {
        // `step` is both the width of a tooth and the distance to the next, so neighbours share a
        // base corner. For an ice patch, base (-0.7, -0.45), step (0.35, 0) and tip (0, 0.9) put
        // the first apex at (-0.525, 0.45), and four teeth end at x = 0.7.
        const Vector2 a = base + step * static_cast<float>(i);
        const Vector2 b = a + step;
        teeth.push_back({{a, b, (a + b) * 0.5f + tip}, fill});
    }
    return teeth;
}

/// Wall spikes: a column of spikes on each arena wall, pointing inward, from the floor to above a
/// jump, so a fighter driven against a wall meets them.
GameObject& WallSpike(const Build& b) {
    engine::Scene& scene = b.scene;
    const HazardArena& arena = b.arena;
    GameObject& root = scene.CreateGameObject("WallSpike");
    root.AddComponent<Ball>();
    root.SetLocalPosition({0, arena.floorY});
    constexpr float kDepth = 0.6f;
    constexpr float kHeight = 4.8f;
    constexpr int kTeeth = 10;
    for (float side : {-1.0f, 1.0f}) {
        GameObject& wall = scene.CreateGameObject(side < 0 ? "LeftSpikes" : "RightSpikes", &root);
        // The centre sits half a depth inside the wall face and half a height above the floor.
        // With `wallX` = 8 the right trigger covers x from 7.4 to 8 and reaches from the floor to
        // 4.8 above it.
        wall.SetLocalPosition({side * (arena.wallX - kDepth / 2), kHeight / 2});
        AddTrigger(b, wall, {kDepth, kHeight});
        wall.AddComponent<EnvironmentAttack>();
        const float tooth = kHeight / kTeeth;
        auto& look = wall.AddComponent<HazardLook>();
        // The teeth stand on the wall face and `side` flips both base and tip, so they point
        // inward on either wall and end exactly at the trigger's inner edge.
        look.polygons =
            Teeth({side * kDepth / 2, -kHeight / 2}, {0, tooth}, {-side * kDepth, 0}, kTeeth, kSteel);
        look.sortingOrder = 5;
    }
    return root;
}

/// Lightning: one bolt, the full view height, striking at a random x every 3 s for 0.6 s.
GameObject& Thunder(const Build& b) {
    engine::Scene& scene = b.scene;
    const HazardArena& arena = b.arena;
    const Vector2 view = arena.viewHalfExtents;
    GameObject& root = scene.CreateGameObject("Thunder");
    auto& cycle = root.AddComponent<HazardCycle>();
    cycle.firstDelay = 1.5f;
    cycle.interval = 3;
    // Leaves a one-unit margin at the sides: 5.4 for a half width of 6.4.
    cycle.spreadX = view.x - 1;
    GameObject& bolt = scene.CreateGameObject("Bolt", &root);
    // Slightly wider than the drawn bolt, which runs from x = -0.3 to 0.35.
    AddTrigger(b, bolt, {0.7f, 2 * view.y});
    bolt.AddComponent<ThunderAttack>();
    // Must stay shorter than `interval`, or one strike would still be running when the next is
    // due.
    bolt.AddComponent<SelfDestruct>().selfdestruct_in = 0.6f;
    auto& look = bolt.AddComponent<HazardLook>();
    const float h = view.y;
    // The points go down the right edge to the tip at (-0.2, -h) and back up the left edge; keep
    // that order when reshaping, or the outline crosses itself.
    look.polygons = {{{{0.1f, h},
                       {0.35f, h},
                       {0.05f, h * 0.3f},
                       {0.3f, h * 0.3f},
                       {-0.2f, -h},
                       {-0.05f, -h * 0.1f},
                       {-0.3f, -h * 0.1f}},
                      kBolt}};
    look.sortingOrder = 6;
    // Starts inactive, so a fresh copy shows no bolt and hits nothing before the cycle's first
    // strike.
    bolt.SetActive(false);
    return root;
}

/// Lasers: emitters in the two top corners and the two beams they fire.
GameObject& Laser(const Build& b) {
    engine::Scene& scene = b.scene;
    const HazardArena& arena = b.arena;
    const Vector2 view = arena.viewHalfExtents;
    GameObject& root = scene.CreateGameObject("Laser");
    auto& laser = root.AddComponent<LaserController>();
    laser.timeToLaserShoot = 5;
    laser.offset = {-0.5f, 0};  // targets stay half a unit inside the view's edges
    auto& emitters = root.AddComponent<HazardLook>();
    // Each box is centred half its own size in from the corner, so it lies flush with the view's
    // edges: for a 6.4 by 3.6 half view the left one spans x from -6.4 to -5.9 and y from 3.2 to
    // 3.6.
    emitters.polygons = {HazardLook::Box({-view.x + 0.25f, view.y - 0.2f}, {0.5f, 0.4f}, kEmitter),
                         HazardLook::Box({view.x - 0.25f, view.y - 0.2f}, {0.5f, 0.4f}, kEmitter)};
    emitters.sortingOrder = 6;
    // The names come from the controller's own constants, so both sides agree on what the beams
    // are called.
    for (const char* name : {LaserController::kLeftBeam, LaserController::kRightBeam}) {
        GameObject& beam = scene.CreateGameObject(name, &root);
        auto& look = beam.AddComponent<HazardLook>();
        // No polygons are given here, and the look stays hidden until the beam is fired.
        look.visible = false;
        look.sortingOrder = 7;
        // The beams get no collider; the mask is what limits their rays to the player's layer.
        beam.AddComponent<TriggerAttackEnvironment>().mask = b.playerMask;
    }
    return root;
}

/// The guillotine: a spinning blade of radius 0.55 at knee-to-waist height, sweeping the arena.
GameObject& Guillotine(const Build& b) {
    engine::Scene& scene = b.scene;
    const HazardArena& arena = b.arena;
    constexpr float kRadius = 0.55f;
    GameObject& root = scene.CreateGameObject("Guillotine");
    // With a radius of 0.55 the blade's lowest point clears the floor by 0.05.
    root.SetLocalPosition({0, arena.floorY + 0.6f});
    // `AddTrigger` makes boxes only, so the circle needs its layer and trigger flag set by hand.
    root.SetLayer(b.hazardLayer);
    root.AddComponent<engine::CircleCollider2D>(kRadius).SetIsTrigger(true);
    auto& blade = root.AddComponent<RotateEnvironment>();
    blade.rotSpeed = 540;
    blade.moveSpeed = 2.5f;
    blade.isMoveRight = true;
    blade.offset = {0.6f, 0};  // turns a little beyond the view's edge
    auto& look = root.AddComponent<HazardLook>();
    HazardPolygon star{{}, kSteel};
    constexpr int kPoints = 16;
    for (int i = 0; i < kPoints; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
        // Even points lie on the full radius and odd ones at 0.55 of it, giving eight tips: point
        // 0 is (0.55, 0) and point 1, at 22.5 degrees, lies 0.3025 from the centre. `kPoints` must
        // stay even, or two tips would meet where the outline closes.
        const float r = i % 2 == 0 ? kRadius : kRadius * 0.55f;
        star.points.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    look.polygons = {star, HazardLook::Box({}, {0.18f, 0.18f}, kEmitter)};
    look.sortingOrder = 6;
    return root;
}

/// Ice spikes: three patches on the floor (x = -3.5, 0, 3.5) thrusting up in turn, 0.8 s each.
GameObject& IceSpike(const Build& b) {
    engine::Scene& scene = b.scene;
    const HazardArena& arena = b.arena;
    GameObject& root = scene.CreateGameObject("IceSpike");
    root.SetLocalPosition({0, arena.floorY});
    auto& cycle = root.AddComponent<HazardCycle>();
    cycle.firstDelay = 2;
    cycle.interval = 2.5f;
    const Vector2 size{1.4f, 0.9f};
    for (int i = 0; i < 3; ++i) {
        GameObject& patch = scene.CreateGameObject("Spikes" + std::to_string(i), &root);
        // Raised by half its height so that the patch stands on the floor. The three cover x from
        // -4.2 to -2.8, -0.7 to 0.7 and 2.8 to 4.2.
        patch.SetLocalPosition({-3.5f + 3.5f * static_cast<float>(i), size.y / 2});
        AddTrigger(b, patch, size);
        patch.AddComponent<ThunderAttack>();
        patch.AddComponent<SelfDestruct>().selfdestruct_in = 0.8f;
        auto& look = patch.AddComponent<HazardLook>();
        // Four teeth of 0.35 fill the 1.4 width and reach the trigger's top, so the look matches
        // the area that hits.
        look.polygons = Teeth({-size.x / 2, -size.y / 2}, {size.x / 4, 0}, {0, size.y}, 4, kIce);
        look.sortingOrder = 5;
        patch.SetActive(false);
    }
    return root;
}

/// Weakening zone: a 4-unit-wide field in the middle of the view, floor to sky.
GameObject& MagicGround(const Build& b) {
    engine::Scene& scene = b.scene;
    const HazardArena& arena = b.arena;
    const Vector2 view = arena.viewHalfExtents;
    GameObject& root = scene.CreateGameObject("MagicGround");
    const Vector2 size{4, 2 * view.y};
    // The trigger is on the root, which keeps its position at the origin, so the field covers x
    // from -2 to 2 around it.
    AddTrigger(b, root, size);
    root.AddComponent<MagicGroundEnvironment>();
    auto& look = root.AddComponent<HazardLook>();
    look.polygons = {HazardLook::Box({}, size, kMagic),
                     HazardLook::Box({0, -view.y + 0.1f}, {4, 0.2f}, kRune)};
    // Only the first polygon, the field itself, is outlined; the strip along the bottom edge is
    // already in the rune colour.
    look.polygons.front().outline = kRune;
    // Draws behind the other hazards, whose orders run from 1 to 7.
    look.sortingOrder = -1;
    return root;
}

/// Heated floor: a 4.5-unit strip of glowing ground in the arena's middle.
GameObject& GroundHeat(const Build& b) {
    engine::Scene& scene = b.scene;
    const HazardArena& arena = b.arena;
    GameObject& root = scene.CreateGameObject("HeatedGround");
    root.SetLocalPosition({0, arena.floorY});
    const Vector2 size{4.5f, 0.4f};
    AddTrigger(b, root, size, {0, 0.1f});  // from just below the floor to 0.3 above it
    root.AddComponent<HeatedGroundEvnironment>();
    auto& look = root.AddComponent<HazardLook>();
    // The glow is only 0.08 high while the trigger reaches 0.3, so resizing one does not resize
    // the other.
    look.polygons = {HazardLook::Box({0, 0.04f}, {size.x, 0.08f}, kHeat)};
    look.sortingOrder = 1;
    return root;
}

}  // namespace

void SetUpHazardLayer(engine::Physics2D& physics) {
    // All three layers are registered before the loop, which skips slots without a name; a layer
    // added later would keep its own rule towards hazards.
    physics.AddLayer(LayerNames::PLAYER);
    const int hazard = physics.AddLayer(kHazardLayer);
    const int body = physics.AddLayer(FightLayers::FIGHTER_BODY);
    for (int other = 0; other < engine::PhysicsLayers::kMaxLayers; ++other)
        if (!physics.LayerToName(other).empty()) physics.SetLayerCollision(hazard, other, false);
    // Has to follow the loop, which has just switched this pair off along with the rest, hazard
    // against hazard included.
    physics.SetLayerCollision(hazard, body, true);
}

HazardTemplates BuildHazardTemplates(engine::Scene& templates, engine::Physics2D& physics,
                                     const HazardArena& arena) {
    SetUpHazardLayer(physics);
    const Build b{templates, arena, physics.NameToLayer(kHazardLayer), physics.LayerMask(LayerNames::PLAYER)};
    HazardTemplates made;
    // The template scene owns the objects, so these pointers hold only as long as it keeps them.
    made.wallSpike = &WallSpike(b);
    made.thunder = &Thunder(b);
    made.laser = &Laser(b);
    made.guillotine = &Guillotine(b);
    made.iceSpike = &IceSpike(b);
    made.magicGround = &MagicGround(b);
    made.groundHeat = &GroundHeat(b);
    return made;
}

void AssignHazardTemplates(EnvironmentController& director, const HazardTemplates& made,
                           const HazardArena& arena) {
    director.wallSpike = made.wallSpike;
    director.thunder = made.thunder;
    director.laser = made.laser;
    director.guillotine = made.guillotine;
    director.iceSpike = made.iceSpike;
    director.magicGround = made.magicGround;
    director.groundHeat = made.groundHeat;
    // These are half extents, such as 6.4 by 3.6, despite the name of the field.
    director.cameraSize = arena.viewHalfExtents;
}

}  // namespace game
