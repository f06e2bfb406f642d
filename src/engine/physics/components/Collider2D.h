#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/physics/PhysicsDefs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Body;
class Collider;
class Physics2D;
class Rigidbody2D;

/// A component that places the shapes of colliders itself (see `Collider2D::SetPlacer`).
class ShapePlacer {
  public:
    /// `collider`, placed here, is being destroyed.
    virtual void ColliderGone(const Collider2D& collider) = 0;

  protected:
    ~ShapePlacer() = default;
};

/// Base of the collider components (`BoxCollider2D`, `CircleCollider2D`): a shape of its scene
/// object, carried by the nearest `Rigidbody2D` on the object or its parents, or by a static body
/// of its own when there is none (an arena floor, a wall). Its tag and layer are its object's:
/// a `GameObject::SetLayer` reaches the collider before the next step. On a child object the
/// shape follows the child's world pose within the body at every step (hit zones on bones).
/// Sizes and offsets are in the object's units, scaled by its world scale; the offset sits where
/// a child object at that local position would (a parent's mirror mirrors it too).
///
/// Built when first enabled on an active object; switched off (no contacts, no ray hits) while
/// the component is disabled or the object inactive; destroyed with the component. A copy from a
/// template takes the settings only. Re-parenting under another rigidbody takes effect when the
/// collider is next enabled.
class Collider2D : public Component {
  public:
    /// A trigger reports overlaps and neither pushes nor is pushed. Changing it rebuilds the
    /// collider (its contacts end and begin again).
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Centre of the shape from the object's origin, in the object's units.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    /// Surface friction (0 and up) and mass per square world unit of a solid collider (triggers
    /// weigh nothing); read when the collider is built.
    float friction = 0.4f;
    float density = 1;

    /// The object's tag.
    const std::string& tag() const { return gameObject().tag(); }
    bool CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }
    /// The object's layer.
    int layer() const { return gameObject().layer(); }
    /// The rigidbody whose body carries this collider, or null (a static body of its own, or not built).
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    /// The adapter collider (null until built); owned by its body.
    Collider* collider() const { return collider_; }
    /// A collider on a child of its rigidbody's object follows the object's pose at every step,
    /// unless a placer places its shape in the body's frame itself (`Collider::Place`); a scale
    /// change still resizes it. Null (the default) to follow the object again.
    ShapePlacer* placer() const { return placer_; }
    void SetPlacer(ShapePlacer* placer);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    explicit Collider2D(Vector2 offset) : offset_(offset) {}
    /// Settings only: the copy builds its own collider when enabled.
    Collider2D(const Collider2D& other);
    Collider2D& operator=(const Collider2D&) = delete;

    /// The shape (size or radius, and offset) at world scale `scale`, in world units.
    virtual ColliderDef Shape(Vector2 scale) const = 0;
    /// Size or radius changed: reshapes a built collider in place (contacts kept).
    void ShapeChanged();

  private:
    friend class Physics2D;
    friend class Rigidbody2D;

    Rigidbody2D* NearestRigidbody() const;
    void Build();
    /// Drops the collider: destroys it in the world, or only forgets it when the world is gone.
    void Release(bool worldGone);
    /// The rigidbody is being destroyed and takes this collider with its body; rebuilds on
    /// another carrier when the object stays.
    void RigidbodyGone();
    /// Catches up with the object's layer, scale and (own body) pose.
    void SyncBeforeStep();
    [[gnu::noinline]] void CatchUpLayer();
    [[gnu::noinline]] void CatchUpScale(Vector2 scale);
    [[gnu::noinline]] void CatchUpOwnBody();
    /// World pose of the shape's centre, for a collider on a child of its rigidbody's object.
    Pose FollowPose() const;
    /// Where the shape's centre sits in its body's frame now.
    Vector2 PlacedOffset(const ColliderDef& shape) const;

    bool isTrigger_ = false;
    Vector2 offset_;

    Physics2D* physics_ = nullptr;
    Collider* collider_ = nullptr;
    Rigidbody2D* rigidbody_ = nullptr;
    Body* ownBody_ = nullptr;
    bool follows_ = false;  // on a child of its rigidbody's object
    ShapePlacer* placer_ = nullptr;
    int seenLayer_ = 0;
    Vector2 builtScale_;
    Vector2 ownBodyPosition_;
    float ownBodyRotation_ = 0;
};

}  // namespace engine
