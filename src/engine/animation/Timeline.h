#pragma once

// Keyed values of one bone property over an animation's time, and how they are sampled.

#include <algorithm>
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
    /// Samples the values at `time` (seconds) into out[0..Count), `Count` being ValueCount(); before
    /// the first key the first key's values hold, after the last key the last key's values hold.
    /// `next` remembers the key after `time` between calls (start it at 0): a playing animation's
    /// time stays in one segment, or moves to the next, from frame to frame.
    template <int Count>
    void Sample(float time, float out[Count], std::uint32_t& next) const;
};

// Inline: a skeleton samples every timeline of its animation each frame.
template <int Count>
inline void Timeline::Sample(float time, float out[Count], std::uint32_t& nextKey) const {
    const float* times = keys->times.data();
    const float* values = keys->values.data();
    const size_t keyCount = keys->times.size();
    // First key whose time is after `time`; the segment starts one before it. The remembered key,
    // or the one after it, is that key when no key before it is after `time` and it is (or it is
    // the end); otherwise the search finds it.
    const auto isNext = [&](size_t k) {
        return k <= keyCount && (k == 0 || !(time < times[k - 1])) && (k == keyCount || time < times[k]);
    };
    size_t next = nextKey;
    if (!isNext(next) && !isNext(++next))
        next = static_cast<size_t>(std::upper_bound(times, times + keyCount, time) - times);
    nextKey = static_cast<std::uint32_t>(next);
    if (next == 0 || next == keyCount) {
        const size_t key = next == 0 ? 0 : keyCount - 1;
        for (int i = 0; i < Count; ++i) out[i] = values[key * Count + i];
        return;
    }
    const size_t key = next - 1;
    float u = (time - times[key]) / (times[next] - times[key]);
    switch (keys->curves[key]) {
        case Curve::Stepped:
            u = 0;
            break;
        case Curve::Ease:
            u = u * u * (3 - 2 * u);
            break;
        case Curve::Linear:
            break;
    }
    for (int i = 0; i < Count; ++i) {
        const float a = values[key * Count + i];
        const float b = values[next * Count + i];
        out[i] = a + (b - a) * u;
    }
}

}  // namespace engine
