/*
 * Puts an object on a bone: Follow finds the skeleton above the object, turns the bone name into
 * an index, and writes the world position and, if wanted, the local rotation. Both lookups are
 * cached, the skeleton until it goes or the parent changes, the index until the skeleton data or
 * the name changes. A BoneColliders pass that claims the follower uses the same lookups and axis
 * helpers in place of Follow.
 */
#include "engine/animation/components/BoneFollower.h"

#include <cmath>
#include <numbers>

#include "engine/animation/components/BoneColliders.h"
#include "engine/core/Log.h"
#include "engine/core/TrigCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// Into (-180, 180].
float Normalized(float degrees) {
    if (degrees > -180 && degrees <= 180) return degrees;  // what the remainder gives, without its cost
    degrees = std::remainder(degrees, 360.f);
    // The remainder lies in [-180, 180], so only the lower end moves: 540 gives -180, as ties go
    // to the even multiple, and comes out as 180.
    return degrees <= -180 ? degrees + 360 : degrees;
}

}  // namespace

// Dividing by kDegrees gives radians. With 90 degrees the axis (0, 1) comes back as (1, 0).
Vector2 BoneFollower::TurnedBack(Vector2 axis, float degrees) {
    const trig::SinCos back = trig::SinCosOf(-degrees / kDegrees);
    return {axis.x * back.cos - axis.y * back.sin, axis.x * back.sin + axis.y * back.cos};
}

float BoneFollower::DegreesOf(Vector2 axis) {
    return Normalized(trig::Atan2(axis.y, axis.x) * kDegrees);
}

BoneFollower::BoneFollower(std::string boneName, bool followRotation)
    : boneName_(std::move(boneName)), followRotation_(followRotation) {}

BoneFollower::BoneFollower(const BoneFollower& other)
    : ComponentOf(other), boneName_(other.boneName_), followRotation_(other.followRotation_) {}

BoneFollower::~BoneFollower() = default;

std::string BoneFollower::Where() const {
    return "bone follower on '" + gameObject().name() + "'";
}

void BoneFollower::Awake() {
    AnimationSystem::For(scene()).Add(*this);
}

void BoneFollower::OnDestroy() {
    if (AnimationSystem* system = AnimationSystem::Find(scene())) system->Remove(*this);
    // The pass holds a raw pointer to this follower and must drop it before the component is gone.
    if (placedBy_ != nullptr) placedBy_->Forget(*this);
    placedBy_ = nullptr;
    skeleton_.Unlink();
}

void BoneFollower::SetBoneName(std::string boneName) {
    boneName_ = std::move(boneName);
    // bone_ still holds the old name's index; without the data pointer the next BoneIndexIn
    // searches again.
    resolvedData_ = nullptr;
}

SkeletonAnimation* BoneFollower::skeletonAnimation() {
    const GameObject* parent = gameObject().parent();
    // The parent is compared too, because the old skeleton can still be alive after this object
    // has moved under another one.
    if (SkeletonAnimation* bound = skeleton_.get(); bound != nullptr && parent == boundParent_) return bound;
    boundParent_ = parent;
    SkeletonAnimation* found =
        parent != nullptr ? parent->GetComponentInParent<SkeletonAnimation>() : nullptr;
    skeleton_.Link(found);
    if (found == nullptr) {
        // One warning for each stretch without a skeleton: finding one clears the flag, so a later
        // loss is logged again.
        if (!reportedNoSkeleton_)
            Log::Warning(Where() + ": no skeleton animation on its parents; it stays where it is");
        reportedNoSkeleton_ = true;
        return nullptr;
    }
    reportedNoSkeleton_ = false;
    return found;
}

int BoneFollower::ResolveBone(const Skeleton& skeleton) {
    // Remembered even when the search fails, so an unknown bone costs one search and one warning,
    // not one a frame. Owning the data also keeps its address from being reused by other data,
    // which would make a stale index look current.
    resolvedData_ = skeleton.DataPtr();
    bone_ = resolvedData_->FindBone(boneName_);
    if (bone_ < 0)
        Log::Warning(Where() + ": skeleton " + resolvedData_->file + " has no bone named '" + boneName_ +
                     "'; it stays where it is");
    return bone_;
}

void BoneFollower::Follow() {
    SkeletonAnimation* followed = skeletonAnimation();
    if (followed == nullptr) return;
    const Skeleton& skeleton = followed->skeleton();
    const int index = BoneIndexIn(skeleton);
    if (index < 0) return;
    const BoneWorld& bone = skeleton.World()[static_cast<size_t>(index)];
    GameObject& object = gameObject();
    object.SetPosition({bone.worldX, bone.worldY});
    if (!followRotation_) return;
    const GameObject* parent = object.parent();
    const Vector2 axis = parent != nullptr
                             ? AxisInParentFrame({bone.a, bone.c}, parent->rotation(), parent->lossyScale())
                             : Vector2{bone.a, bone.c};
    object.SetLocalRotation(DegreesOf(axis));
}

}  // namespace engine
