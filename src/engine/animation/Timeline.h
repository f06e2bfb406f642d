#pragma once

// Keyed values of one bone property over an animation's time, and how they are sampled.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// How a key's value moves to the next key's value.
enum class Curve : std::uint8_t {
    Linear,   ///< straight interpolation
    Stepped,  ///< holds this key's value until the next key
    Ease,     ///< smoothstep ease in and out
};

/// Which bone property a timeline drives.
enum class BoneProperty : std::uint8_t {
    Rotate,     ///< one value: degrees added to the set-up rotation
    Translate,  ///< two values: world units added to the set-up x and y
    Scale,      ///< two values: factors multiplying the set-up scaleX and scaleY
};

/// The keys of a timeline, stored column-wise for fast sampling. Times ascend strictly. Read-only
/// once loaded, and shared by every skeleton that plays the same timeline.
struct TimelineKeys {
    std::vector<float> times;   ///< seconds from the animation's start
    std::vector<float> values;  ///< a timeline's ValueCount() values per key
    std::vector<Curve> curves;  ///< curve from key i to key i + 1
};

/// Keys of one property of one bone. Copying one shares its keys (skeletons of several builds
/// take the same animations from a shared file, each on its own bones).
struct Timeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    std::shared_ptr<const TimelineKeys> keys;  ///< at least one key (set by the loader)

    int ValueCount() const { return property == BoneProperty::Rotate ? 1 : 2; }
    /// Samples the values at `time` (seconds) into out[0..ValueCount()); before the first key the first
    /// key's values hold, after the last key the last key's values hold.
    void Sample(float time, float out[2]) const;
    /// The same, with `next` remembering the key after `time` between calls (start it at 0): a
    /// playing animation's time stays in one segment, or moves to the next, from frame to frame.
    void Sample(float time, float out[2], std::uint32_t& next) const;
};

}  // namespace engine
