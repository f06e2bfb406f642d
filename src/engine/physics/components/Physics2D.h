#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// What `Physics2D::RayCast` met first.
struct RaycastHit2D {
    /// World units.
    Vector2 point;
    /// Unit surface normal at `point`, facing the ray's start.
    Vector2 normal;
    /// World units from the ray's origin to `point`.
    float distance = 0;
    /// The collider component hit; null only for a collider made on `Physics2D::world()` directly.
    Collider2D* collider = nullptr;
};

/// The scene's 2D physics: owns the `PhysicsWorld` of one scene and steps it in the scene's
/// physics stage, keeping `Rigidbody2D` and collider components and their scene objects in step:
///   before the step: objects moved by game code teleport their bodies; layer, scale and pose
///     changes of collider objects reach their colliders;
///   after the solve: bodies write their poses to their objects;
///   then contacts reach the components of each collider's object and of its rigidbody's object.
/// Lives as a component on the scene object "Physics2D", made by the first `Of`.
class Physics2D final : public ComponentOf<Physics2D> {
  public:
    /// Name of the scene object `Of` creates.
    static constexpr const char* kObjectName = "Physics2D";

    Physics2D();
    /// A copy made from a template has an empty world of the same gravity and no stage hook:
    /// only the one made by `Of` steps.
    Physics2D(const Physics2D& other);
    Physics2D& operator=(const Physics2D&) = delete;
    ~Physics2D() override;

    /// The scene's physics, created on first use (object "Physics2D", step hooked to the scene's
    /// physics stage). The scene owns it; it is valid until that object is destroyed.
    static Physics2D& Of(Scene& scene);
    /// The scene's physics if it has been created, else null; never creates.
    static Physics2D* Find(const Scene& scene);

    /// The world (for what the components do not offer). Bodies made here directly get no
    /// component callbacks.
    PhysicsWorld& world() { return *world_; }
    const PhysicsWorld& world() const { return *world_; }
    /// World units per second squared.
    Vector2 gravity() const { return world_->Gravity(); }
    void SetGravity(Vector2 gravity) { world_->SetGravity(gravity); }

    /// Registers a layer name; its index (an existing name keeps its own), or -1 with a log line
    /// when the 32 layers are taken. A new layer touches every layer.
    int AddLayer(std::string_view name) { return world_->AddLayer(name); }
    /// Index of a registered layer (for `GameObject::SetLayer`), or -1 with a log line.
    int NameToLayer(std::string_view name) const { return world_->LayerIndex(name); }
    /// Name of a registered layer, empty for any other index.
    std::string_view LayerToName(int layer) const { return world_->Layers().Name(layer); }
    /// Mask bits of the named layers, for `RayCast`; unknown names add nothing (with a log line).
    template <class... Names>
    std::uint32_t LayerMask(const Names&... names) const {
        return world_->LayerMask(names...);
    }
    /// Allows or forbids contacts between two layers (both ways); refused with a log line for an
    /// unregistered layer. Contacts open or close during the next step.
    void SetLayerCollision(int a, int b, bool collide) { world_->SetLayerCollision(a, b, collide); }
    void SetLayerCollision(std::string_view a, std::string_view b, bool collide);
    bool GetLayerCollision(int a, int b) const { return world_->Layers().Collides(a, b); }

    /// The first enabled collider on a layer in `layerMask` crossed by the ray from
    /// `origin` along `direction` (normalised here) for `distance` world units; triggers included
    /// unless `hitTriggers` is false. Nothing for a zero or non-finite direction or distance.
    std::optional<RaycastHit2D> RayCast(Vector2 origin, Vector2 direction, float distance,
                                        std::uint32_t layerMask = PhysicsLayers::kAllLayers,
                                        bool hitTriggers = true) const;

    /// One fixed step of `seconds`, as the scene's physics stage runs it; nothing while this
    /// component is disabled or its object inactive. Not from a contact callback.
    void Step(float seconds);

    void OnDestroy() override;

  private:
    friend class Rigidbody2D;
    friend class Collider2D;

    /// Hands the adapter's contacts to the components.
    class Dispatcher : public ContactListener {
      public:
        void OnTriggerEnter(Collider& self, Collider& other) override;
        void OnTriggerStay(Collider& self, Collider& other) override;
        void OnTriggerExit(Collider& self, Collider& other) override;
        void OnCollisionEnter(Collider& self, Collider& other) override;
        void OnCollisionStay(Collider& self, Collider& other) override;
        void OnCollisionExit(Collider& self, Collider& other) override;
    };

    void Register(Rigidbody2D& body) { rigidbodies_.push_back(&body); }
    void Register(Collider2D& collider) { colliders_.push_back(&collider); }
    void Unregister(Rigidbody2D& body);
    void Unregister(Collider2D& collider);
    ContactListener* dispatcher() { return &dispatcher_; }
    /// Tells every component that the world is gone, and leaves the scene's stage and registry.
    void Shutdown();
    /// Lets the world skip contacts whose callback no component of the scene acts on.
    void HearOnlyTheScene();
    void SyncBeforeStep();
    void WriteBack();

    std::unique_ptr<PhysicsWorld> world_;
    Dispatcher dispatcher_;
    std::vector<Rigidbody2D*> rigidbodies_;
    std::vector<Collider2D*> colliders_;
    Scene* hookedScene_ = nullptr;
    int hookId_ = 0;
};

}  // namespace engine
