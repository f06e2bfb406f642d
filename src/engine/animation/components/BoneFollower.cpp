#include "engine/animation/components/BoneFollower.h"

#include <cmath>
#include <numbers>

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
    return degrees <= -180 ? degrees + 360 : degrees;
}

// The direction of world vector `axis` in the parent's own frame, degrees: turned back by the
// parent's world rotation and divided by its world scale, as `GameObject::SetPosition` carries a
// position. A parent facing left (negative x scale) takes the mirror off again, so its own scale
// mirrors the object, its children and its collider offsets back onto the drawn bone.
float AxisInParentDegrees(const GameObject* parent, Vector2 axis) {
    if (parent != nullptr) {
        if (const float degrees = parent->rotation(); degrees != 0) {
            const trig::SinCos back = trig::SinCosOf(-degrees / kDegrees);
            axis = {axis.x * back.cos - axis.y * back.sin, axis.x * back.sin + axis.y * back.cos};
        }
        const Vector2 scale = parent->lossyScale();
        axis = {scale.x != 0 ? axis.x / scale.x : axis.x, scale.y != 0 ? axis.y / scale.y : axis.y};
    }
    return trig::Atan2(axis.y, axis.x) * kDegrees;
}

}  // namespace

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
    Unbind();
}

void BoneFollower::SetBoneName(std::string boneName) {
    boneName_ = std::move(boneName);
    resolvedData_ = nullptr;
}

SkeletonAnimation* BoneFollower::skeletonAnimation() {
    const GameObject* parent = gameObject().parent();
    if (skeleton_ != nullptr && parent == boundParent_) return skeleton_;
    Unbind();
    boundParent_ = parent;
    skeleton_ = parent != nullptr ? parent->GetComponentInParent<SkeletonAnimation>() : nullptr;
    if (skeleton_ == nullptr) {
        if (!reportedNoSkeleton_)
            Log::Warning(Where() + ": no skeleton animation on its parents; it stays where it is");
        reportedNoSkeleton_ = true;
        return nullptr;
    }
    reportedNoSkeleton_ = false;
    changeObserverId_ = skeleton_->AddChangeObserver([this](SkeletonAnimation::Change change) {
        if (change != SkeletonAnimation::Change::Destroyed) return;
        skeleton_ = nullptr;
        changeObserverId_ = 0;
    });
    return skeleton_;
}

void BoneFollower::Unbind() {
    if (skeleton_ != nullptr) skeleton_->RemoveChangeObserver(changeObserverId_);
    skeleton_ = nullptr;
    changeObserverId_ = 0;
}

void BoneFollower::Follow() {
    SkeletonAnimation* followed = skeletonAnimation();
    if (followed == nullptr) return;
    const Skeleton& skeleton = followed->skeleton();
    if (skeleton.DataPtr() != resolvedData_) {
        resolvedData_ = skeleton.DataPtr();
        bone_ = resolvedData_->FindBone(boneName_);
        if (bone_ < 0)
            Log::Warning(Where() + ": skeleton " + resolvedData_->file + " has no bone named '" + boneName_ +
                         "'; it stays where it is");
    }
    if (bone_ < 0) return;
    const BoneWorld& bone = skeleton.World()[static_cast<size_t>(bone_)];
    GameObject& object = gameObject();
    object.SetPosition({bone.worldX, bone.worldY});
    if (!followRotation_) return;
    object.SetLocalRotation(Normalized(AxisInParentDegrees(object.parent(), {bone.a, bone.c})));
}

}  // namespace engine
