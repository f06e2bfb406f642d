#pragma once

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

// A small world for physics tests: bodies built in one line and every contact written to one
// log as "<Callback> <self tag>><other tag>".
namespace physics_test {

using engine::Body;
using engine::BodyDef;
using engine::Collider;
using engine::ColliderDef;
using engine::PhysicsWorld;
using engine::Vector2;

class Recorder : public engine::ContactListener {
  public:
    std::vector<std::string> lines;
    /// Where lines go: `lines` unless pointed elsewhere.
    std::vector<std::string>* out = &lines;

    void OnTriggerEnter(Collider& s, Collider& o) override { Add("TriggerEnter", s, o); }
    void OnTriggerStay(Collider& s, Collider& o) override { Add("TriggerStay", s, o); }
    void OnTriggerExit(Collider& s, Collider& o) override { Add("TriggerExit", s, o); }
    void OnCollisionEnter(Collider& s, Collider& o) override { Add("CollisionEnter", s, o); }
    void OnCollisionStay(Collider& s, Collider& o) override { Add("CollisionStay", s, o); }
    void OnCollisionExit(Collider& s, Collider& o) override { Add("CollisionExit", s, o); }

  private:
    void Add(const char* what, Collider& s, Collider& o) {
        out->push_back(std::string(what) + " " + s.Tag() + ">" + o.Tag());
    }
};

struct World {
    PhysicsWorld world{{0, -10}};
    Recorder recorder;

    /// A game-moved body at `position` with one box collider tagged `tag`, listened to by the recorder.
    Collider* Box(const std::string& tag, Vector2 position, bool trigger = true, int layer = 0,
                  Vector2 size = {1, 1}) {
        Body* body = world.CreateBody(BodyDef::MovedByGame(position));
        ColliderDef def = ColliderDef::Box(size);
        def.isTrigger = trigger;
        def.layer = layer;
        def.tag = tag;
        Collider* collider = body->CreateCollider(def);
        collider->SetListener(&recorder);
        return collider;
    }

    /// One fixed step; the contacts it delivered.
    std::vector<std::string> Step() {
        recorder.lines.clear();
        world.Step();
        return recorder.lines;
    }
};

}  // namespace physics_test
