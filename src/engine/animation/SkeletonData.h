#pragma once

// Shared, read-only description of a skeleton: bones, slots, vector-shape attachments grouped in
// skins, and keyed animations. Many Skeleton instances may share one through shared_ptr.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/core/Vector2.h"

namespace engine {

/// An 8-bit-per-channel colour, alpha 255 opaque.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

/// A bone's set-up pose relative to its parent (or to the skeleton root when it has none).
struct BoneData {
    std::string name;
    int parent = -1;     ///< index of an earlier bone, or -1 for a root bone
    float x = 0, y = 0;  ///< world units in the parent's space
    float rotation = 0;  ///< degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float length = 0;  ///< world units along the bone's x axis (tools and tip queries)
};

/// A filled vector shape in its bone's local space, drawn in its slot.
struct Attachment {
    std::string name;
    std::vector<Vector2> points;  ///< polygon corners in order; a circle is stored as a polygon
    Rgba fill;
    std::optional<Rgba> outline;
    float outlineWidth = 0;  ///< world units at skeleton scale 1; 0 when there is no outline
};

/// A place in the draw order that shows at most one attachment and follows one bone.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  ///< default attachment name, empty for none
};

/// Attachments by slot and name. The "default" skin holds the shared shapes; a named skin adds to
/// or overrides them for the slots it names.
struct Skin {
    struct Entry {
        int slot = 0;
        Attachment attachment;
    };
    std::string name;
    std::vector<Entry> entries;

    /// The attachment for `slot` named `attachmentName`, or null.
    const Attachment* Find(int slot, std::string_view attachmentName) const;
};

/// A named moment inside an animation ("attack", "move", ...).
struct EventKey {
    std::string name;
    float time = 0;  ///< seconds from the animation's start, within [0, duration]
};

/// Timelines of bone properties plus event keys; events are sorted by time.
struct Animation {
    std::string name;
    float duration = 0;  ///< seconds, > 0
    std::vector<Timeline> timelines;
    std::vector<EventKey> events;
};

struct SkeletonData {
    std::string file;             ///< where it was loaded from, for diagnostics
    std::vector<BoneData> bones;  ///< parents come before their children
    std::vector<SlotData> slots;  ///< in draw order, back to front
    std::vector<Skin> skins;      ///< skins[0] is the "default" skin (possibly empty)
    std::vector<Animation> animations;

    /// Index of the named bone, or -1.
    int FindBone(std::string_view name) const;
    /// Index of the named slot, or -1.
    int FindSlot(std::string_view name) const;
    /// The named skin, or null.
    const Skin* FindSkin(std::string_view name) const;
    /// The named animation, or null.
    const Animation* FindAnimation(std::string_view name) const;
    /// skins[0], or an empty "default" skin when the data was built without skins.
    const Skin& DefaultSkin() const;
};

}  // namespace engine
