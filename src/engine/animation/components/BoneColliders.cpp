/*
 * Takes bone-following children over from their own followers and poses them, with their
 * colliders, in one pass. Place drives it: it binds the skeleton, has Gather rebuild the zones
 * when they are stale or the child count differs, then walks them with a single reading of this
 * object's pose. Gather claims a follower by setting placedBy_ and taking it out of the animation
 * system, and a collider by becoming its placer; ReleaseAll hands these back. Followers and
 * colliders that go away report through Forget and ColliderGone, which drop the raw pointers and
 * mark the zones stale.
 */
#include "engine/animation/components/BoneColliders.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/components/BoneFollower.h"
#include "engine/animation/components/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/components/Angles.h"
#include "engine/physics/components/Collider2D.h"
#include "engine/physics/components/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Zero counts as positive, so the result is a usable factor of 1 or -1 and cannot collapse an
// axis.
float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

}  // namespace

BoneColliders::BoneColliders(const BoneColliders& other) : ComponentOf(other) {}

BoneColliders::~BoneColliders() = default;

void BoneColliders::Awake() {
    AnimationSystem::For(scene()).Add(*this);
}

void BoneColliders::OnDisable() {
    ReleaseAll();
}

void BoneColliders::OnDestroy() {
    if (AnimationSystem* system = AnimationSystem::Find(scene())) system->Remove(*this);
    ReleaseAll();
    skeleton_.Unlink();
}

SkeletonAnimation* BoneColliders::Bound() {
    if (SkeletonAnimation* bound = skeleton_.get()) return bound;
    SkeletonAnimation* own = gameObject().GetComponent<SkeletonAnimation>();
    if (own == nullptr) return nullptr;
    skeleton_.Link(own);
    // Zones left from an earlier skeleton hold that one's followers, so a new link forces a gather
    // within the same Place.
    stale_ = true;
    return own;
}

void BoneColliders::Forget(const BoneFollower& follower) {
    std::erase_if(zones_, [&](const Zone& zone) { return zone.follower == &follower; });
    stale_ = true;
}

void BoneColliders::ColliderGone(const Collider2D& collider) {
    for (Zone& zone : zones_)
        if (zone.collider == &collider) zone.collider = nullptr;
    stale_ = true;
}

void BoneColliders::ReleaseAll() {
    AnimationSystem* system = AnimationSystem::Find(scene());
    for (const Zone& zone : zones_) {
        zone.follower->placedBy_ = nullptr;
        // Only followers on living objects go back to the system, where Follow moves them again.
        if (system != nullptr && !zone.follower->gameObject().isDestroyed()) system->Add(*zone.follower);
        if (zone.collider != nullptr) zone.collider->SetPlacer(nullptr);
    }
    zones_.clear();
    stale_ = true;
}

void BoneColliders::Gather(SkeletonAnimation& skeleton) {
    // Without this release, followers claimed by the previous gather would fail the placedBy_ test
    // below and be left out.
    ReleaseAll();
    const GameObject& self = gameObject();
    seenChildren_ = self.children().size();
    // Has to come after ReleaseAll, which raises the flag; the other way round every Place would
    // gather again.
    stale_ = false;
    AnimationSystem* system = AnimationSystem::Find(scene());
    for (GameObject* child : self.children()) {
        if (child->isDestroyed()) continue;
        auto* follower = child->GetComponent<BoneFollower>();
        if (follower == nullptr || follower->placedBy_ != nullptr || !follower->followRotation() ||
            follower->skeletonAnimation() != &skeleton)
            continue;
        follower->placedBy_ = this;
        if (system != nullptr) system->Remove(*follower);
        auto* collider = child->GetComponent<Collider2D>();
        // A collider that already has a placer is left to it. The zone is still kept, with a null
        // collider, so the child follows its bone.
        if (collider != nullptr && collider->placer() == nullptr)
            collider->SetPlacer(this);
        else
            collider = nullptr;
        zones_.push_back({follower, collider});
    }
}

void BoneColliders::Place() {
    GameObject& self = gameObject();
    SkeletonAnimation* skeletonAnimation = Bound();
    if (skeletonAnimation == nullptr) {
        if (!zones_.empty()) ReleaseAll();
        return;
    }
    if (stale_ || self.children().size() != seenChildren_) Gather(*skeletonAnimation);
    if (zones_.empty()) return;

    const Skeleton& skeleton = skeletonAnimation->skeleton();
    const std::vector<BoneWorld>& bones = skeleton.World();
    // This object's pose, read once for all its children.
    const Vector2 origin = self.position();
    const float degrees = self.rotation();
    const Vector2 scale = self.lossyScale();

    for (const Zone& zone : zones_) {
        BoneFollower& follower = *zone.follower;
        if (!follower.isActiveAndEnabled()) continue;
        const int index = follower.BoneIndexIn(skeleton);
        if (index < 0) continue;
        const BoneWorld& bone = bones[static_cast<std::size_t>(index)];

        // The child's local pose, as `BoneFollower::Follow` sets it.
        GameObject& child = follower.gameObject();
        const Vector2 fromOrigin = angles::Rotate({bone.worldX - origin.x, bone.worldY - origin.y}, -degrees);
        // Dividing by the signed scale takes the mirror off: with scale.x = -2, an offset of 3 is
        // stored as -1.5, which the parent carries back to 3. A zero scale gives 0 instead of a
        // division by zero.
        child.SetLocalPosition(
            {scale.x != 0 ? fromOrigin.x / scale.x : 0, scale.y != 0 ? fromOrigin.y / scale.y : 0});
        const Vector2 axis = BoneFollower::AxisInParentFrame({bone.a, bone.c}, degrees, scale);
        child.SetLocalRotation(BoneFollower::DegreesOf(axis));

        Collider2D* collider = zone.collider;
        if (collider == nullptr) continue;
        const Rigidbody2D* carrier = collider->attachedRigidbody();
        // The numbers below are in this object's body frame, so a shape carried by any other body
        // is not written here.
        if (carrier == nullptr || &carrier->gameObject() != &self) continue;
        Collider* shape = collider->collider();
        if (shape == nullptr || !shape->IsEnabled()) continue;
        const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
        // The axis was divided by the scale, so it is rarely of length 1: (1, 0) under scale 2 is
        // (0.5, 0), and unnormalised it would shrink the offset. The negated test skips NaN as
        // well as zero.
        if (!(length > 0)) continue;
        // In the body's frame (this object's position and rotation, no scale): the offset turns
        // with the unmirrored bone direction and is then scaled, mirror included, as a child at
        // that local position would be; the x axis is the bone's as drawn.
        const Vector2 along{axis.x / length, axis.y / length};
        const Vector2 childScale = child.localScale();
        const Vector2 offset{collider->offset().x * childScale.x, collider->offset().y * childScale.y};
        const Vector2 turned{offset.x * along.x - offset.y * along.y,
                             offset.x * along.y + offset.y * along.x};
        // A child mirrored on x already has its offset negated; the same sign turns the shape's
        // axis round, so (0.6, 0.8) becomes (-0.6, -0.8).
        const float flip = Sign(childScale.x);
        // Example with scale (-1, 1), no rotation, and a bone at (-2, 1) from the origin drawn
        // pointing left: the axis (-1, 0) became along (1, 0), an offset of (0.5, 0) stays as it
        // is, the centre is (-2.5, 1) and the shape's x axis is (-1, 0), as drawn.
        shape->Place({fromOrigin.x + scale.x * turned.x, fromOrigin.y + scale.y * turned.y},
                     {Sign(scale.x) * flip * along.x, Sign(scale.y) * flip * along.y});
    }
}

}  // namespace engine
