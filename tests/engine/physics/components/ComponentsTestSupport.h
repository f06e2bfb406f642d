#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/components/BoxCollider2D.h"
#include "engine/physics/components/CircleCollider2D.h"
#include "engine/physics/components/Physics2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

// Scenes for the physics component tests: fighters built from components, and a component that
// writes every contact its object receives to one log as
// "<receiver> <Callback> <collider object>><other object>" ("-" for a missing one).
namespace physics_components_test {

using namespace engine;
using Lines = std::vector<std::string>;

class ContactLog : public ComponentOf<ContactLog> {
  public:
    explicit ContactLog(Lines* out = nullptr) : out_(out) {}
    /// Runs after a line is written, with the callback's name; may change the scene.
    std::function<void(const std::string&, const Contact2D&)> react;

    void OnTriggerEnter2D(const Contact2D& c) override { Add("TriggerEnter", c); }
    void OnTriggerStay2D(const Contact2D& c) override { Add("TriggerStay", c); }
    void OnTriggerExit2D(const Contact2D& c) override { Add("TriggerExit", c); }
    void OnCollisionEnter2D(const Contact2D& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay2D(const Contact2D& c) override { Add("CollisionStay", c); }
    void OnCollisionExit2D(const Contact2D& c) override { Add("CollisionExit", c); }

  private:
    static std::string NameOf(const Collider2D* c) { return c != nullptr ? c->gameObject().name() : "-"; }
    void Add(const std::string& what, const Contact2D& c) {
        out_->push_back(gameObject().name() + " " + what + " " + NameOf(c.collider) + ">" +
                        NameOf(c.otherCollider));
        if (react) react(what, c);
    }
    Lines* out_;
};

/// A live scene with its physics, layers "Fighter", "Victim", "Attacker", "Ground" (hit zones on
/// "Victim" touch only "Attacker"; fighters' solid boxes touch only each other and "Ground"),
/// and one contact log.
struct World {
    Scene scene;
    Physics2D& physics = Physics2D::Of(scene);
    Lines log;

    World() {
        Log::SetEcho(false);
        Log::Clear();
        Time::Reset();
        for (const char* name : {"Fighter", "Victim", "Attacker", "Ground"}) physics.AddLayer(name);
        for (const char* other : {"Default", "Fighter", "Ground"})
            physics.SetLayerCollision("Victim", other, false);
        for (const char* other : {"Default", "Victim", "Attacker"})
            physics.SetLayerCollision("Fighter", other, false);
    }
    int Layer(const char* name) const { return physics.NameToLayer(name); }

    /// An object listened to by the log.
    GameObject& Object(const std::string& name, Vector2 position, GameObject* parent = nullptr) {
        GameObject& object = scene.CreateGameObject(name, parent);
        object.SetLocalPosition(position);
        object.AddComponent<ContactLog>(&log);
        return object;
    }
    /// A trigger box child of `parent` with a tag and a layer.
    GameObject& Zone(GameObject& parent, const std::string& name, const std::string& tag, Vector2 local,
                     Vector2 size, const char* layer = "Victim") {
        GameObject& zone = Object(parent.name() + "." + name, local, &parent);
        zone.SetTag(tag);
        zone.SetLayer(Layer(layer));
        zone.AddComponent<BoxCollider2D>(size).SetIsTrigger(true);
        return zone;
    }
    /// A fighter standing at `x` (feet at y 0): body of `type`, a solid box on "Fighter" and
    /// hit zones "Head" and "Body".
    GameObject& Fighter(const std::string& name, float x,
                        RigidbodyType2D type = RigidbodyType2D::MovedByGame) {
        GameObject& root = Object(name, {x, 0});
        root.SetLayer(Layer("Fighter"));
        root.AddComponent<Rigidbody2D>(type).SetFreezeRotation(true);
        root.AddComponent<BoxCollider2D>(Vector2{0.6f, 2}, Vector2{0, 1});
        Zone(root, "Head", "Head", {0, 1.7f}, {0.5f, 0.5f});
        Zone(root, "Body", "Body", {0, 1.0f}, {0.6f, 0.9f});
        return root;
    }
    /// The arena floor: top at y 0, tagged and on layer "Ground", no rigidbody.
    GameObject& Ground() {
        GameObject& ground = Object("Ground", {0, -0.5f});
        ground.SetTag("Ground");
        ground.SetLayer(Layer("Ground"));
        ground.AddComponent<BoxCollider2D>(Vector2{40, 1});
        return ground;
    }

    /// One scene frame holding exactly one physics step; the contacts it delivered.
    Lines Frame() {
        log.clear();
        scene.Frame(Time::kFixedDeltaTime);
        return log;
    }
    /// The lines of `lines` received by the object named `receiver`.
    static Lines Received(const Lines& lines, const std::string& receiver) {
        Lines out;
        for (const std::string& line : lines)
            if (line.starts_with(receiver + " ")) out.push_back(line);
        return out;
    }
};

}  // namespace physics_components_test
