#pragma once

// The fighter's bones: a side-view humanoid facing right, y up, feet on y = 0, about 1.8 units
// tall. A pose is a set of joint offsets from the set-up pose; forward kinematics, a ground
// solver (the lowest body point rests on the floor) and a two-bone reach for the back arm turn
// compact key poses into bone timelines.

#include <array>
#include <string>
#include <vector>

#include "ContentModel.h"

namespace fightergen {

/// Proportions of one look, as factors of the player's build.
struct Build {
    float height = 1;    ///< every length
    float limbs = 1;     ///< arm and leg lengths on top of height
    float girth = 1;     ///< widths of the body shapes
    float headSize = 1;  ///< head radius
};

/// The animated joints. Rotations in degrees added to the set-up pose (counter-clockwise positive,
/// so a positive shoulder or thigh swings the limb forward and a negative knee bends it); HipX and
/// HipY are world-unit offsets of the hip. "R" is the front (near, lead) side, "L" the back side.
enum Joint {
    HipX,
    HipY,
    Hip,
    Torso,
    Chest,
    Head,
    ShR,
    ElR,
    WrR,
    ShL,
    ElL,
    WrL,
    ThR,
    KnR,
    AnR,
    ThL,
    KnL,
    AnL,
    kJointCount
};

using Pose = std::array<float, kJointCount>;

/// `base` with the given joints replaced.
Pose With(Pose base, std::initializer_list<std::pair<Joint, float>> values);

/// Bone name driven by a rotation joint ("hip" for Hip); HipX/HipY drive "hip"'s translation.
const char* JointBone(Joint joint);

/// World placement of one bone in a posed skeleton.
struct BoneWorld {
    Vector2 origin;
    float angle = 0;  ///< degrees
    Vector2 Apply(Vector2 local) const;
};

class Rig {
  public:
    explicit Rig(const Build& build);

    const std::vector<BoneDef>& Bones() const { return bones_; }
    const Build& GetBuild() const { return build_; }
    int Find(const std::string& bone) const;
    float HeadRadius() const { return headRadius_; }
    float FootLength() const { return footLength_; }
    float AnkleHeight() const { return ankleHeight_; }

    /// World transforms of every bone for `pose` (the root at the origin).
    std::vector<BoneWorld> Solve(const Pose& pose) const;
    /// Sets HipY so that the lowest point of the body touches y = 0.
    void Ground(Pose& pose) const;
    /// Bends the back arm (ShL, ElL) so the back hand reaches `target`, a world point; keeps the
    /// elbow below the line from shoulder to hand. Out of reach, the arm points straight at it.
    void Reach(Pose& pose, Vector2 target) const;

  private:
    Build build_;
    std::vector<BoneDef> bones_;
    float headRadius_ = 0, footLength_ = 0, ankleHeight_ = 0;
};

}  // namespace fightergen
