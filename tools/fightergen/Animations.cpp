/*
 * Poses each key of a move on one rig, then reads the results joint by joint into rounded keys per
 * bone. BuildAnimations runs that whole path: SolveKey settles grip and ground contact, and Keys
 * drops what does not change. AnimationChanges compares two such results by position, so both must
 * list the same moves and bones in the same order. It compares rounded numbers, so builds that
 * differ by less than a rounding step can share a timeline.
 */
#include "Animations.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace fightergen {
namespace {

float Round(float value, float step) {
    const float r = std::round(value / step) * step;
    return r == 0 ? 0 : r;  // no negative zero in the files
}

constexpr Joint kRotations[] = {Hip, Torso, Chest, Head, ShR, ElR, WrR, ShL,
                                ElL, WrL,   ThR,   KnR,  AnR, ThL, KnL, AnL};

// One key per pose; a value that never changes needs a single key, and one that stays at the
// set-up pose needs none.
std::vector<KeyDef> Keys(const MoveDef& move, const std::vector<Pose>& poses, Joint a, Joint b, float step) {
    std::vector<KeyDef> keys;
    bool moves = false, nonZero = false;
    for (size_t i = 0; i < poses.size(); ++i) {
        // Poses and move.keys are read with the same index, so there must be one pose per key. The
        // tests below see rounded values, so a wobble smaller than the step counts as standing
        // still. A rotation passes the same joint twice and leaves the second value 0.
        KeyDef key{Round(move.keys[i].time, 0.001f), Round(poses[i][a], step),
                   b == a ? 0 : Round(poses[i][b], step), move.keys[i].curve};
        // A curve shapes the way to the next key, and the last key has none.
        if (i + 1 == poses.size()) key.curve = CurveKind::Linear;
        if (!keys.empty() && (key.a != keys.front().a || key.b != keys.front().b)) moves = true;
        if (key.a != 0 || key.b != 0) nonZero = true;
        keys.push_back(key);
    }
    if (!nonZero) return {};
    // Angles 12, 12, 12 shrink to one key of 12 at time 0, while 0, 12 keeps both keys. A run of
    // zeros has already returned empty above.
    if (!moves) {
        keys.resize(1);
        keys[0].time = 0;
        keys[0].curve = CurveKind::Linear;
    }
    return keys;
}

}  // namespace

Pose SolveKey(const Rig& rig, const FamilyDef& family, const MoveDef& move, const KeyPose& key) {
    Pose pose = key.pose;
    // The grip turns the wrists before the rig is solved, so the weapon's position below includes
    // it. Grounding comes last and works on the finished pose.
    pose[WrR] += family.grip;
    if (family.dualWield) pose[WrL] += family.grip;
    if (family.backGrip > 0 && move.twoHanded) {
        const std::vector<BoneWorld> world = rig.Solve(pose);
        // The target for the back hand lies backGrip behind the origin of weapon_r, along that
        // bone's own x axis.
        rig.Reach(pose, world[static_cast<size_t>(rig.Find("weapon_r"))].Apply({-family.backGrip, 0}));
    }
    if (!key.airborne) rig.Ground(pose);
    return pose;
}

std::vector<AnimationDef> BuildAnimations(const Rig& rig, const FamilyDef& family) {
    std::vector<AnimationDef> animations;
    for (const MoveDef& move : BuildMoves(family)) {
        std::vector<Pose> poses;
        for (const KeyPose& key : move.keys) poses.push_back(SolveKey(rig, family, move, key));
        AnimationDef animation;
        animation.name = family.prefix + move.suffix;
        animation.duration = Round(move.duration, 0.001f);
        for (const BoneDef& bone : rig.Bones()) {
            BoneTimelineDef timeline{bone.name, {}, {}};
            for (Joint joint : kRotations) {
                if (bone.name == JointBone(joint)) timeline.rotate = Keys(move, poses, joint, joint, 0.1f);
            }
            if (bone.name == "hip") timeline.translate = Keys(move, poses, HipX, HipY, 0.001f);
            if (!timeline.rotate.empty() || !timeline.translate.empty()) animation.bones.push_back(timeline);
        }
        for (const EventDef& e : move.events) animation.events.push_back({e.name, Round(e.time, 0.001f)});
        animations.push_back(std::move(animation));
    }
    return animations;
}

std::vector<AnimationChangeDef> AnimationChanges(const std::vector<AnimationDef>& shared,
                                                 const std::vector<AnimationDef>& own) {
    const auto fail = [](const std::string& what) { throw std::runtime_error("fightergen: " + what); };
    if (shared.size() != own.size()) fail("the builds have different animation lists");
    std::vector<AnimationChangeDef> changes;
    for (size_t i = 0; i < own.size(); ++i) {
        const AnimationDef& mine = own[i];
        const AnimationDef& theirs = shared[i];
        if (mine.name != theirs.name || mine.duration != theirs.duration || mine.events != theirs.events ||
            mine.bones.size() != theirs.bones.size())
            fail("animation " + mine.name + " differs beyond its bone timelines");
        AnimationChangeDef change{mine.name, {}};
        for (size_t b = 0; b < mine.bones.size(); ++b) {
            const BoneTimelineDef& a = mine.bones[b];
            const BoneTimelineDef& s = theirs.bones[b];
            // A change entry carries replacement keys and cannot express that a timeline is
            // absent, so both builds must have the same channels.
            if (a.bone != s.bone || a.rotate.empty() != s.rotate.empty() ||
                a.translate.empty() != s.translate.empty())
                fail("animation " + mine.name + " moves other bones on another build");
            if (a != s) change.bones.push_back(a);
        }
        if (!change.bones.empty()) changes.push_back(std::move(change));
    }
    return changes;
}

}  // namespace fightergen
