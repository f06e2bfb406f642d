#pragma once

// Builds the arena hazard templates of the boss fights into a template scene: each a scene object
// with its trigger colliders, hazard components and vector look, sized for an arena of about 12
// world units across with the floor at `floorY`. Hazards that move with the view (lightning,
// lasers, weakening zone) are laid out around their own origin, the view's centre once they are
// made under the camera; the others (wall spikes, blade, ice spikes, heated floor) stand in the
// arena.
// Every hazard collider is a trigger on the layer "Hazard", which touches only the fighters' body
// shapes ("FighterBody"); the laser rays see only the player's hit zones ("Player").

#include "engine/core/Vector2.h"

#include <string_view>

namespace engine {
class GameObject;
class Physics2D;
class Scene;
}  // namespace engine

namespace game {

class EnvironmentController;

/// What the templates are fitted to.
struct HazardArena {
    /// Half width and half height of the camera view, world units.
    engine::Vector2 viewHalfExtents{6.4f, 3.6f};
    /// World height of the arena floor.
    float floorY = 0;
    /// World x of the arena walls' inner faces (the walls stand at -`wallX` and `wallX`).
    float wallX = 8;
};

/// Layer of every hazard collider.
inline constexpr std::string_view kHazardLayer = "Hazard";

/// Registers "Hazard" in the live scene's physics (with the fight layers) and lets it touch only
/// "FighterBody". Call after the fighter templates are built: setting the fight layers up again
/// resets every rule that involves them.
void SetUpHazardLayer(engine::Physics2D& physics);

/// The templates made, owned by the template scene.
struct HazardTemplates {
    engine::GameObject* wallSpike = nullptr;
    engine::GameObject* thunder = nullptr;
    engine::GameObject* laser = nullptr;
    engine::GameObject* guillotine = nullptr;
    engine::GameObject* iceSpike = nullptr;
    engine::GameObject* magicGround = nullptr;
    engine::GameObject* groundHeat = nullptr;
};

/// Builds the seven hazard templates into `templates` (a `Scene::Kind::Templates` scene), with
/// layers from `physics`, the live scene's physics, whose hazard layer this sets up first.
HazardTemplates BuildHazardTemplates(engine::Scene& templates, engine::Physics2D& physics,
                                     const HazardArena& arena);

/// Points the director at the templates and gives it the view's extents.
void AssignHazardTemplates(EnvironmentController& director, const HazardTemplates& made,
                           const HazardArena& arena);

}  // namespace game
