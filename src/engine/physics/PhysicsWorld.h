#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsDefs.h"
#include "engine/physics/PhysicsLayers.h"

class b2World;

namespace engine {

/// The closest collider a ray meets.
struct RayHit {
    /// World units.
    Vector2 point;
    /// Unit surface normal at `point`, facing the ray's start.
    Vector2 normal;
    /// Where on the ray: 0 at `from`, 1 at `to`.
    float fraction = 0;
    Collider* collider = nullptr;
};

/// The 2D physics world over Box2D: bodies and colliders, named layers with a collision matrix,
/// a fixed step after which trigger and collision contacts are delivered to listeners in a
/// stable order, and ray casts against a layer mask. Main thread only; it owns every body.
class PhysicsWorld {
  public:
    /// The step the game runs physics at, in seconds.
    static constexpr float kFixedStep = 1.0f / 60.0f;

    /// `gravity` in world units per second squared.
    explicit PhysicsWorld(Vector2 gravity = {0, -9.81f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector2 Gravity() const;
    /// Refused with a log line when not finite.
    void SetGravity(Vector2 gravity);

    /// Registers a layer (see `PhysicsLayers::Add`): its index, or -1 with a log line.
    int AddLayer(std::string_view name) { return layers_.Add(name); }
    /// Index of a registered layer, or -1 with a log line.
    int LayerIndex(std::string_view name) const { return layers_.Index(name); }
    /// Mask bits of the named layers, for `RayCast`; unknown names add nothing (with a log line).
    template <class... Names>
    std::uint32_t LayerMask(const Names&... names) const {
        return layers_.MaskOf({std::string_view(names)...});
    }
    /// Allows or forbids contacts between two registered layers; contacts change during the next step.
    void SetLayerCollision(int a, int b, bool collide);
    const PhysicsLayers& Layers() const { return layers_; }

    /// A new body (owned by the world, valid until the end of the step after `DestroyBody`).
    /// A non-finite number in the definition is replaced by its default with a log line.
    Body* CreateBody(const BodyDef& def);
    /// Disables the body at once (its contacts end: partners get exits after the next step; it
    /// gets no more callbacks) and frees it after the next step's delivery. Safe in a callback.
    void DestroyBody(Body* body);
    /// Bodies not yet freed, destroyed ones included, in creation order.
    const std::vector<std::unique_ptr<Body>>& Bodies() const { return bodies_; }

    /// One step of `dt` seconds (normally `kFixedStep`): followers take their poses, Box2D steps,
    /// `beforeContacts` runs (if given: e.g. to copy the new poses to their owners so callbacks see
    /// them), then contacts are delivered (exits, enters, stays; each by collider ids; each to the
    /// collider's listener, then its body's). Refused with a log line during a callback or for a
    /// `dt` that is not a positive finite number.
    void Step(float dt = kFixedStep, const std::function<void()>& beforeContacts = {});

    /// Asked for each contact before it is delivered: whether some listener may act on its callback
    /// (a trigger's or a collision's, of this phase); one that none may act on goes to no
    /// listener. Without it every contact is delivered.
    using HeardContacts = std::function<bool(bool trigger, ContactTracker::Phase phase)>;
    void SetHeardContacts(HeardContacts heard) { heard_ = std::move(heard); }

    /// The closest collider on a layer in `layerMask` crossed by the segment `from`-`to` (world
    /// units), triggers included unless `hitTriggers` is false. A ray starting inside a shape does
    /// not hit that shape. Nothing for a zero-length or non-finite segment.
    std::optional<RayHit> RayCast(Vector2 from, Vector2 to,
                                  std::uint32_t layerMask = PhysicsLayers::kAllLayers,
                                  bool hitTriggers = true) const;

  private:
    friend class Body;
    friend class Collider;
    class Bridge;

    /// True when the two colliders may touch: both enabled, on different bodies of which one is
    /// dynamic, not of one group, on layers that touch. What Box2D's filter and pair rules say.
    bool MayTouch(const Collider& a, const Collider& b) const;
    /// The body part of `MayTouch`: one is dynamic, and they are not of one group.
    static bool BodiesMayTouch(const Body& a, const Body& b);
    /// Finds which pairs with a trigger overlap at the bodies' poses now, as Box2D would test them
    /// at the start of its step, and hands them to the tracker.
    void FindTriggerContacts();
    struct PlacedShape;
    struct BodyShapes;
    struct BodyPair;
    /// Lists the body pairs with a trigger that may touch by layer and body, each with the shapes
    /// that may take part, for the searches until a shape, layer or switch changes.
    void ListTriggerPairs();
    /// Makes the next search list its pairs again: a collider came, went, was switched or refiltered
    /// (a layer or the layer matrix changed), or a body went or was switched.
    void ShapesChanged() { shapesChanged_ = true; }
    /// The bounds of the run [begin, end) of pairShapes_ on `body`, each shape's worked out once a search.
    b2AABB BoundsOfRun(const Body& body, std::size_t begin, std::size_t end);
    /// The closest trigger on `layerMask` the ray from `from` to `to` crosses (triggers are not in Box2D).
    std::optional<RayHit> RayCastTriggers(Vector2 from, Vector2 to, std::uint32_t layerMask) const;
    /// Ends the trigger contacts of `collider` at once (it is destroyed or its body disabled).
    void EndTriggerContacts(const Collider& collider) { tracker_.EndTriggerPairsOf(collider); }

    std::uint32_t NextColliderId() { return nextColliderId_++; }
    void DeliverContacts();
    void Notify(Collider& self, Collider& other, const ContactTracker::Event& event);
    void FreeDestroyed();

    PhysicsLayers layers_;
    ContactTracker tracker_;
    std::unique_ptr<Bridge> bridge_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<Body>> bodies_;
    HeardContacts heard_;
    /// FindTriggerContacts' lists: the shapes taking part, each body's run of them (scratch of
    /// the listing), the body pairs that may touch and their shapes (indices into placed_), and
    /// the pairs found touching.
    std::vector<PlacedShape> placed_;
    std::vector<BodyShapes> bodyShapes_;
    std::vector<BodyPair> bodyPairs_;
    std::vector<std::uint32_t> pairShapes_;
    std::vector<std::pair<Collider*, Collider*>> touching_;
    bool shapesChanged_ = true;
    std::uint64_t searches_ = 0;
    std::uint32_t nextBodyId_ = 1;
    std::uint32_t nextColliderId_ = 1;
    std::uint64_t deliveries_ = 0;
    std::size_t pendingFrees_ = 0;
    bool inStep_ = false;
    bool delivering_ = false;
};

}  // namespace engine
