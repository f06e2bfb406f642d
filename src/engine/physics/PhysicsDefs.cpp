/*
 * Builds ready-made body and collider definitions, starting from the defaults and setting what
 * each kind needs.
 */
#include "engine/physics/PhysicsDefs.h"

namespace engine {

BodyDef BodyDef::MovedByGame(Vector2 position) {
    BodyDef def;
    def.type = BodyType::Dynamic;
    def.position = position;
    // Without gravity or rotation from the solver, the body neither falls nor spins when hit,
    // though it still collides as a dynamic one.
    def.gravityScale = 0;
    def.fixedRotation = true;
    return def;
}

BodyDef BodyDef::Follower(std::function<Pose()> source) {
    BodyDef def = MovedByGame();
    def.follow = std::move(source);
    return def;
}

ColliderDef ColliderDef::Box(Vector2 size, Vector2 offset) {
    ColliderDef def;
    def.shape = ShapeType::Box;
    def.size = size;
    def.offset = offset;
    return def;
}

ColliderDef ColliderDef::Circle(float radius, Vector2 offset) {
    ColliderDef def;
    def.shape = ShapeType::Circle;
    def.radius = radius;
    def.offset = offset;
    return def;
}

}  // namespace engine
