/*
 * Poses one skeleton and turns it into shapes to draw. ApplyAnimation writes bone locals from the
 * set-up pose and sampled keys, UpdateWorldTransform combines locals and root placement into
 * world_, and CollectDrawShapes carries the resolved attachments' points through world_. Changing
 * locals, scale, position or flip leaves world_ as it was, so UpdateWorldTransform must run
 * afterwards, before positions, rotations or shapes are read. The attachment pointers lead into
 * the data held by data_, so replacing the data resolves them again.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180;

// One instance, built on first use, serves every skeleton created without data. It has no bones or
// slots, so the loops over them do nothing.
std::shared_ptr<const SkeletonData> EmptyData() {
    static const auto empty =
        std::make_shared<const SkeletonData>(SkeletonData{"(empty)", {}, {}, {Skin{"default", {}}}, {}});
    return empty;
}

}  // namespace

// Null is swapped for the empty data here and refused in SetSkeletonData, so data_ is never null
// and the other methods dereference it unchecked.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) {
    if (data == nullptr) {
        Log::Error("skeleton: created without skeleton data; it stays empty");
        data = EmptyData();
    }
    UseData(std::move(data));
}

void Skeleton::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    if (data == nullptr) {
        Log::Error("skeleton " + data_->file + ": refused null skeleton data; the old data stays");
        return;
    }
    UseData(std::move(data));
}

// Assigning data_ may free the old data, which skin_ and attachments_ point into, so both are
// renewed before this returns.
void Skeleton::UseData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    skin_ = &data_->DefaultSkin();
    // ResolveAttachments compares skin addresses only, and a new skin may sit where a freed one
    // was. Clearing this forces a fresh lookup.
    resolvedFor_ = nullptr;
    setupLocals_.clear();
    for (const BoneData& bone : data_->bones)
        setupLocals_.push_back({bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY});
    SetToSetupPose();
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = data_->FindSkin(name);
    if (skin == nullptr) {
        Log::Warning("skeleton " + data_->file + ": no skin named '" + std::string(name) +
                     "'; skin unchanged");
        return false;
    }
    skin_ = skin;
    // Only the attachments change; the pose and world transforms stay as they are.
    ResolveAttachments();
    return true;
}

void Skeleton::SetScale(float scaleX, float scaleY) {
    // The root scale is multiplied into every bone, so one NaN or infinity would spread through
    // the whole of world_.
    if (!std::isfinite(scaleX) || !std::isfinite(scaleY)) {
        Log::Warning("skeleton " + data_->file + ": refused a scale that is not a finite number");
        return;
    }
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    ResolveAttachments();
    UpdateWorldTransform();
}

void Skeleton::SetBonesToSetupPose() {
    // The copy also gives locals_ the bone count of new data; UseData relies on that.
    locals_ = setupLocals_;
}

void Skeleton::ApplyAnimation(const Animation& animation, float time) {
    time = std::clamp(time, 0.f, animation.duration);
    // A remembered key is only a guess, checked before use, so a stale one costs a search.
    if (hintsFor_ != &animation || keyHints_.size() != animation.timelines.size()) {
        hintsFor_ = &animation;
        keyHints_.assign(animation.timelines.size(), 0);
    }
    const BoneData* setups = data_->bones.data();
    BoneLocal* locals = locals_.data();
    std::uint32_t* hints = keyHints_.data();
    // One switch on the property per timeline: its sampling then knows how many values it has.
    float values[2];
    for (const Timeline& timeline : animation.timelines) {
        const BoneData& setup = setups[timeline.bone];
        BoneLocal& local = locals[timeline.bone];
        // Each case advances hints exactly once, so a timeline keeps the same hint slot from call
        // to call.
        switch (timeline.property) {
            case BoneProperty::Rotate:
                timeline.Sample<1>(time, values, *hints++);
                // Keys are offsets from the set-up pose, not from the current local: set-up 30
                // with key 15 gives 45, however often it is applied.
                local.rotation = setup.rotation + values[0];
                break;
            case BoneProperty::Translate:
                timeline.Sample<2>(time, values, *hints++);
                local.x = setup.x + values[0];
                local.y = setup.y + values[1];
                break;
            case BoneProperty::Scale:
                timeline.Sample<2>(time, values, *hints++);
                // Scale keys are factors: set-up 2 with key 0.5 gives 1, and key 1 leaves the
                // set-up scale.
                local.scaleX = setup.scaleX * values[0];
                local.scaleY = setup.scaleY * values[1];
                break;
        }
    }
}

void Skeleton::UpdateWorldTransform() {
    // The flip negates the x axis only: with scaleX_ 2 and flipX_ set, a root-space x of 3 lands
    // at rootX_ - 6.
    const BoneWorld root{flipX_ ? -scaleX_ : scaleX_, 0, 0, scaleY_, rootX_, rootY_};
    world_.resize(locals_.size());
    // A NaN rotation never matches a bone's, so new bones work theirs out.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    turns_.resize(locals_.size(), Turn{kNaN, kNaN, kNaN});
    for (size_t i = 0; i < locals_.size(); ++i) {
        const BoneLocal& l = locals_[i];
        const int parentIndex = data_->bones[i].parent;
        // Parents precede their children, so the parent's entry is already this call's. The
        // reference holds because world_ was resized before the loop.
        const BoneWorld& p = parentIndex < 0 ? root : world_[static_cast<size_t>(parentIndex)];
        // An entry depends on the rotation alone, so those kept from earlier data remain usable.
        Turn& turn = turns_[i];
        // Bit for bit: the sine of -0 is not the sine of +0.
        if (std::bit_cast<std::uint32_t>(turn.rotation) != std::bit_cast<std::uint32_t>(l.rotation))
            turn = {l.rotation, std::cos(l.rotation * kRadians), std::sin(l.rotation * kRadians)};
        const float cos = turn.cos;
        const float sin = turn.sin;
        // local = translate(x, y) * rotate * scale; world = parent * local
        const float la = cos * l.scaleX, lb = -sin * l.scaleY, lc = sin * l.scaleX, ld = cos * l.scaleY;
        // With an unrotated, unscaled parent at (10, 0), a bone at x 2 turned by 90 degrees has
        // its origin at (12, 0), and its local point (1, 0) lands at (12, 1).
        world_[i] = {p.a * la + p.b * lc,
                     p.a * lb + p.b * ld,
                     p.c * la + p.d * lc,
                     p.c * lb + p.d * ld,
                     p.a * l.x + p.b * l.y + p.worldX,
                     p.c * l.x + p.d * l.y + p.worldY};
    }
}

bool Skeleton::BoneWorldPosition(std::string_view bone, Vector2& out) const {
    const int index = data_->FindBone(bone);
    if (index < 0) return false;
    const BoneWorld& w = world_[static_cast<size_t>(index)];
    out = {w.worldX, w.worldY};
    return true;
}

bool Skeleton::BoneWorldRotation(std::string_view bone, float& out) const {
    const int index = data_->FindBone(bone);
    if (index < 0) return false;
    const BoneWorld& w = world_[static_cast<size_t>(index)];
    // (a, c) is the bone's x axis in world space. Mirroring shows in the angle: an unrotated root
    // bone under flipX_ reads 180.
    out = std::atan2(w.c, w.a) / kRadians;
    return true;
}

void Skeleton::ResolveAttachments() {
    // The attachments hang only on the data and the skin, and nothing else changes them: they
    // stand until either changes (a fighter's state changes pose the skeleton afresh often).
    if (resolvedFor_ == skin_) return;
    resolvedFor_ = skin_;
    attachments_.assign(data_->slots.size(), nullptr);
    for (size_t i = 0; i < attachments_.size(); ++i) {
        const std::string& name = data_->slots[i].attachment;
        if (name.empty()) continue;
        const Attachment* worn = skin_->Find(static_cast<int>(i), name);
        // Null after both lookups means the slot shows nothing under this skin.
        attachments_[i] = worn != nullptr ? worn : data_->DefaultSkin().Find(static_cast<int>(i), name);
    }
}

void Skeleton::CollectDrawShapes(std::vector<DrawShape>& out) const {
    // Outlines scale with the skeleton's size (geometric mean of the root scale).
    const float widthScale = std::sqrt(std::abs(scaleX_ * scaleY_));
    size_t count = 0;
    for (size_t i = 0; i < attachments_.size(); ++i) {
        const Attachment* attachment = attachments_[i];
        if (attachment == nullptr) continue;
        if (out.size() <= count) out.emplace_back();
        // Shapes from an earlier call are overwritten in place, which keeps their point storage;
        // each field must therefore be set again below.
        DrawShape& shape = out[count++];
        const SlotData& slot = data_->slots[i];
        const BoneWorld& w = world_[static_cast<size_t>(slot.bone)];
        // These point into the skeleton's data, so the shapes must not outlive it.
        shape.slot = &slot;
        shape.attachment = attachment;
        shape.points.resize(attachment->points.size());
        for (size_t k = 0; k < attachment->points.size(); ++k)
            shape.points[k] = w.Apply(attachment->points[k]);
        shape.fill = attachment->fill;
        shape.outline = attachment->outline;
        shape.outlineWidth = attachment->outlineWidth * widthScale;
    }
    // Drops shapes left over from a call that filled more.
    out.resize(count);
}

}  // namespace engine
