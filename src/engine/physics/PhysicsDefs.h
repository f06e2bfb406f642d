#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Vector2.h"

// Definitions from which the physics world creates bodies and colliders. Every field has a
// default; the world copies what it needs and keeps no reference to a definition.
namespace engine {

/// How a body moves. Box2D reports contacts only where at least one of the two bodies is
/// dynamic: kinematic-kinematic, kinematic-static and static-static pairs never touch. A body
/// the game moves itself (by velocity or by position) should therefore be dynamic with gravity
/// scale 0, see `BodyDef::MovedByGame`.
enum class BodyType { Static, Kinematic, Dynamic };

/// A world position (world units) and angle (radians, counter-clockwise).
struct Pose {
    Vector2 position;
    float angle = 0;
};

struct BodyDef {
    BodyType type = BodyType::Static;
    /// World units.
    Vector2 position;
    /// Radians, counter-clockwise.
    float angle = 0;
    /// World units per second.
    Vector2 velocity;
    /// Multiplies the world's gravity for this body (0: gravity does not act on it).
    float gravityScale = 1;
    bool fixedRotation = false;
    bool enabled = true;
    /// Bodies sharing a group other than 0 never touch each other, whatever their layers: the
    /// parts of one fighter (its body and the followers of its bones) need not test each other.
    int group = 0;
    std::string tag;
    /// Opaque to the world: for the owner of the body (a component, a test).
    void* userData = nullptr;
    std::int64_t userId = 0;
    /// When set, called at the start of every step; the body is placed at the returned pose with
    /// zero velocity before contacts are computed, so its colliders track e.g. a skeleton bone.
    std::function<Pose()> follow;

    /// A dynamic body with gravity scale 0 and fixed rotation at `position`: for anything the game
    /// moves itself, so its contacts with other game-moved bodies are reported.
    static BodyDef MovedByGame(Vector2 position = {});
    /// A `MovedByGame` body whose pose comes from `source` at the start of every step.
    static BodyDef Follower(std::function<Pose()> source);
};

enum class ShapeType { Box, Circle };

struct ColliderDef {
    ShapeType shape = ShapeType::Box;
    /// Box width and height in world units, both above 0.
    Vector2 size{1, 1};
    /// Circle radius in world units, above 0.
    float radius = 0.5f;
    /// Centre of the shape relative to the body's origin, in the body's frame (world units).
    Vector2 offset;
    /// A trigger (sensor) reports overlaps and is never pushed nor pushes.
    bool isTrigger = false;
    /// Index of a layer registered with the world (0 is "Default").
    int layer = 0;
    std::string tag;
    float friction = 0.4f;
    /// Mass per square world unit.
    float density = 1;
    void* userData = nullptr;
    std::int64_t userId = 0;
    /// When set, called at the start of every step: the shape's centre and angle are placed at the
    /// returned world pose, moving the shape within its body, so hit zones on one fighter body track
    /// the skeleton's bones. The body's mass is not recomputed, so this suits triggers. Cheaper than
    /// a follower body per bone: the parts of one body share one island and never test each other.
    std::function<Pose()> follow;

    static ColliderDef Box(Vector2 size, Vector2 offset = {});
    static ColliderDef Circle(float radius, Vector2 offset = {});
};

}  // namespace engine
