#pragma once

// One posed skeleton: local and world transforms of every bone, the worn skin, and the shapes to
// draw. Its SkeletonData is shared and read-only; an AnimationState poses it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace engine {

/// A bone's pose relative to its parent: world units, degrees counter-clockwise, scale factors.
struct BoneLocal {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

/// A bone's world transform: (wx, wy) = (a*x + b*y + worldX, c*x + d*y + worldY) for a local point.
struct BoneWorld {
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
};

/// One slot's attachment in world space, ready to fill.
struct DrawShape {
    const SlotData* slot = nullptr;
    const Attachment* attachment = nullptr;
    std::vector<Vector2> points;  ///< world units, y up
    Rgba fill;
    std::optional<Rgba> outline;
    float outlineWidth = 0;  ///< world units, scaled with the skeleton
};

class Skeleton {
  public:
    /// Starts in the set-up pose wearing the default skin. Null data is logged and an empty skeleton used.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }
    /// Replaces the data and re-initialises: set-up pose, default skin. Null is refused with a log line.
    /// An AnimationState bound to this skeleton drops its tracks at its next call.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);

    /// Wears the named skin over the default skin; false with a log line (skin unchanged) when unknown.
    bool SetSkin(std::string_view name);
    const Skin& CurrentSkin() const { return *skin_; }

    /// Puts every bone in its set-up pose, slots on their default attachments, and updates world transforms.
    void SetToSetupPose();
    /// Puts every bone's local transform in its set-up pose (world transforms are left as they are).
    void SetBonesToSetupPose();

    /// Root placement: position in world units, scale factors (negative flips), and a facing flip on x.
    void SetPosition(float x, float y) { rootX_ = x, rootY_ = y; }
    void SetScale(float scaleX, float scaleY);
    void SetFlipX(bool flipX) { flipX_ = flipX; }
    bool FlipX() const { return flipX_; }

    /// Overwrites bone locals with `animation` sampled at `time` (seconds, clamped into [0, duration])
    /// for the bones and properties it keys; others keep their values. `animation` must come from Data().
    void ApplyAnimation(const Animation& animation, float time);
    /// Recomputes every bone's world transform from the locals and the root placement.
    void UpdateWorldTransform();

    std::vector<BoneLocal>& Locals() { return locals_; }
    const std::vector<BoneLocal>& Locals() const { return locals_; }
    const std::vector<BoneWorld>& World() const { return world_; }

    /// World position of the named bone's origin; false (out untouched) when no bone has that name.
    bool BoneWorldPosition(std::string_view bone, Vector2& out) const;
    /// World rotation of the named bone's x axis, degrees counter-clockwise; false when unknown.
    bool BoneWorldRotation(std::string_view bone, float& out) const;

    /// The attachment a slot shows under the worn skin (the worn skin first, then "default"), or null.
    const Attachment* SlotAttachment(int slot) const { return attachments_[static_cast<size_t>(slot)]; }
    /// Fills `out` with each slot's shape in draw order (slots showing nothing are skipped), in world
    /// space from the last UpdateWorldTransform. Reuses `out`'s storage.
    void CollectDrawShapes(std::vector<DrawShape>& out) const;

  private:
    void UseData(std::shared_ptr<const SkeletonData> data);
    void ResolveAttachments();

    std::shared_ptr<const SkeletonData> data_;
    const Skin* skin_ = nullptr;
    std::vector<BoneLocal> locals_;
    std::vector<BoneLocal> setupLocals_;  // data_'s set-up pose, copied over the locals each frame
    std::vector<BoneWorld> world_;
    /// Per bone, the local rotation whose cosine and sine were last worked out, and those: most bones
    /// keep their rotation from one frame to the next.
    struct Turn {
        float rotation, cos, sin;
    };
    std::vector<Turn> turns_;
    /// Per timeline of the animation applied last, the key after the time it was sampled at.
    const Animation* hintsFor_ = nullptr;
    std::vector<std::uint32_t> keyHints_;
    std::vector<const Attachment*> attachments_;
    const Skin* resolvedFor_ = nullptr;  // the skin attachments_ were resolved for, of this data
    float rootX_ = 0, rootY_ = 0, scaleX_ = 1, scaleY_ = 1;
    bool flipX_ = false;
};

}  // namespace engine
