/*
 * Scales one fixed humanoid skeleton to a build's proportions and turns joint offsets into world
 * placements. Solve walks the bones parent first; Ground and Reach both call it, then write their
 * answer back into the pose they were given. Reach aims at a world point from the hip height it
 * finds, so Ground has to run before it: a later change of HipY would carry the hand off its
 * target.
 */
#include "Rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fightergen {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

struct JointBinding {
    Joint joint;
    const char* bone;
};

// HipX and HipY have no row because they move the hip instead of turning it. The root and the
// weapon bones have no joint, so Solve leaves their extra rotation at 0 and a weapon follows its
// hand.
constexpr JointBinding kJointBones[] = {
    {Hip, "hip"},         {Torso, "torso"},     {Chest, "chest"}, {Head, "head"},
    {ShR, "upper_arm_r"}, {ElR, "lower_arm_r"}, {WrR, "hand_r"},  {ShL, "upper_arm_l"},
    {ElL, "lower_arm_l"}, {WrL, "hand_l"},      {ThR, "thigh_r"}, {KnR, "shin_r"},
    {AnR, "foot_r"},      {ThL, "thigh_l"},     {KnL, "shin_l"},  {AnL, "foot_l"},
};

// A point of the body that may rest on the floor: a bone-space point and the body's thickness there.
struct Contact {
    const char* bone;
    float x, y, radius;
};

}  // namespace

Pose With(Pose base, std::initializer_list<std::pair<Joint, float>> values) {
    for (const auto& [joint, value] : values) base[joint] = value;
    return base;
}

const char* JointBone(Joint joint) {
    if (joint == HipX || joint == HipY) return "hip";
    for (const JointBinding& binding : kJointBones) {
        if (binding.joint == joint) return binding.bone;
    }
    return "";
}

Vector2 BoneWorld::Apply(Vector2 local) const {
    const float radians = angle / kDegrees;
    const float c = std::cos(radians), s = std::sin(radians);
    return {origin.x + c * local.x - s * local.y, origin.y + s * local.x + c * local.y};
}

// With every factor at 1 the hip ends at 0.08 + 0.42 + 0.44 + 0.03 = 0.97, which puts the ankle at
// 0.08, the ankle height. Rotations are relative to the parent: the chest points up at 90, so an
// arm at 180 more hangs down. Hip and chest are also reached by index, 1 and 3, so a new bone must
// not shift them.
Rig::Rig(const Build& build) : build_(build) {
    const float h = build.height;
    const float limb = h * build.limbs;
    ankleHeight_ = 0.08f * h;
    footLength_ = 0.2f * limb;
    headRadius_ = 0.125f * h * build.headSize;
    const float shin = 0.42f * limb, thigh = 0.44f * limb;
    const float torso = 0.25f * h, chest = 0.28f * h;
    const float upperArm = 0.28f * limb, forearm = 0.26f * limb, hand = 0.09f * limb;
    const float hipHeight = ankleHeight_ + shin + thigh;
    // Parents come before children; the back (far) side is listed first, like the draw order.
    bones_ = {
        {"root", "", 0, 0, 0, 0},
        {"hip", "root", 0, hipHeight, 0, 0.1f * h},
        {"torso", "hip", 0, 0, 90, torso},
        {"chest", "torso", torso, 0, 0, chest},
        {"head", "chest", chest + 0.03f * h, 0, 0, 2 * headRadius_},
        {"upper_arm_l", "chest", chest - 0.03f * h, 0.025f * h, 180, upperArm},
        {"lower_arm_l", "upper_arm_l", upperArm, 0, 0, forearm},
        {"hand_l", "lower_arm_l", forearm, 0, 0, hand},
        {"weapon_l", "hand_l", hand * 0.55f, 0, 90, 1},
        {"thigh_l", "hip", -0.03f * h, -0.03f * h, -90, thigh},
        {"shin_l", "thigh_l", thigh, 0, 0, shin},
        {"foot_l", "shin_l", shin, 0, 90, footLength_},
        {"thigh_r", "hip", 0.03f * h, -0.03f * h, -90, thigh},
        {"shin_r", "thigh_r", thigh, 0, 0, shin},
        {"foot_r", "shin_r", shin, 0, 90, footLength_},
        {"upper_arm_r", "chest", chest - 0.03f * h, -0.015f * h, 180, upperArm},
        {"lower_arm_r", "upper_arm_r", upperArm, 0, 0, forearm},
        {"hand_r", "lower_arm_r", forearm, 0, 0, hand},
        {"weapon_r", "hand_r", hand * 0.55f, 0, 90, 1},
    };
    // The thigh hangs 0.03 h below the hip; keep the feet on the floor in the set-up pose.
    bones_[1].y += 0.03f * h;
}

// Returns -1 for an unknown name; the callers here cast the result straight to size_t, so the
// names they pass must be in the table.
int Rig::Find(const std::string& bone) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == bone) return static_cast<int>(i);
    }
    return -1;
}

std::vector<BoneWorld> Rig::Solve(const Pose& pose) const {
    std::vector<float> rotation(bones_.size(), 0);
    for (const JointBinding& binding : kJointBones)
        rotation[static_cast<size_t>(Find(binding.bone))] = pose[binding.joint];
    std::vector<BoneWorld> world(bones_.size());
    // One pass is enough because a parent's entry is filled before its child comes up. Angles add
    // up along the chain and are not wrapped at 360.
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneDef& bone = bones_[i];
        Vector2 offset{bone.x, bone.y};
        if (bone.name == "hip") offset += Vector2{pose[HipX], pose[HipY]};
        if (bone.parent.empty()) {
            world[i] = {offset, bone.rotation + rotation[i]};
            continue;
        }
        const BoneWorld& parent = world[static_cast<size_t>(Find(bone.parent))];
        world[i] = {parent.Apply(offset), parent.angle + bone.rotation + rotation[i]};
    }
    return world;
}

void Rig::Ground(Pose& pose) const {
    const float h = build_.height;
    const Contact contacts[] = {
        {"foot_r", -0.05f * h, -ankleHeight_, 0},
        {"foot_r", footLength_, -ankleHeight_, 0},
        {"foot_l", -0.05f * h, -ankleHeight_, 0},
        {"foot_l", footLength_, -ankleHeight_, 0},
        {"shin_r", 0, 0, 0.055f * h},
        {"shin_l", 0, 0, 0.055f * h},
        {"hip", 0, 0, 0.11f * h},
        {"chest", 0, 0, 0.12f * h},
        {"chest", bones_[3].length, 0, 0.11f * h},
        {"head", headRadius_, 0, headRadius_},
        {"hand_r", 0, 0, 0.045f * h},
        {"hand_l", 0, 0, 0.045f * h},
        {"lower_arm_r", 0, 0, 0.045f * h},
        {"lower_arm_l", 0, 0, 0.045f * h},
    };
    // With the hip offset at 0, the lowest point gives the correction directly, since HipY shifts
    // the whole body equally: a lowest point at -0.05 yields HipY 0.05. Any height already in the
    // pose is lost, while HipX stays.
    pose[HipY] = 0;
    const std::vector<BoneWorld> world = Solve(pose);
    float lowest = 1e9f;
    for (const Contact& contact : contacts) {
        const Vector2 p = world[static_cast<size_t>(Find(contact.bone))].Apply({contact.x, contact.y});
        lowest = std::min(lowest, p.y - contact.radius);
    }
    pose[HipY] = -lowest;
}

void Rig::Reach(Pose& pose, Vector2 target) const {
    const std::vector<BoneWorld> world = Solve(pose);
    const int upper = Find("upper_arm_l");
    const Vector2 shoulderAt = world[static_cast<size_t>(upper)].origin;
    const float a = bones_[static_cast<size_t>(upper)].length;
    const float b = bones_[static_cast<size_t>(Find("lower_arm_l"))].length;
    const Vector2 toTarget = target - shoulderAt;
    // The clamp keeps the three lengths a real triangle, so both acos arguments stay within -1 to
    // 1. With a = 0.28 and b = 0.26, a target 0.7 away counts as 0.539, which leaves the arm
    // almost straight.
    const float d = std::clamp(toTarget.Length(), std::abs(a - b) + 1e-3f, a + b - 1e-3f);
    const float toward = std::atan2(toTarget.y, toTarget.x) * kDegrees;
    const float atShoulder = std::acos((a * a + d * d - b * b) / (2 * a * d)) * kDegrees;
    const float atElbow = std::acos((a * a + b * b - d * d) / (2 * a * b)) * kDegrees;
    const float upperAngle = toward - atShoulder;
    const float chestAngle = world[static_cast<size_t>(Find("chest"))].angle;
    // Keep the joint value near the authored range (-90 to 270) so keys interpolate the short way.
    float shoulder = std::fmod(upperAngle - chestAngle - bones_[static_cast<size_t>(upper)].rotation, 360.0f);
    // fmod leaves a value between -360 and 360, so one turn either way is enough. With the chest
    // upright, an upper arm at -60 gives -60 - 90 - 180 = -330, which becomes 30: swung 30 degrees
    // forward from hanging.
    if (shoulder <= -90) shoulder += 360;
    if (shoulder > 270) shoulder -= 360;
    pose[ShL] = shoulder;
    pose[ElL] = 180 - atElbow;
}

}  // namespace fightergen
