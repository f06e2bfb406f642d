#include "engine/animation/Timeline.h"

#include <algorithm>

namespace engine {

void Timeline::Sample(float time, float out[2]) const {
    std::uint32_t next = 0;
    Sample(time, out, next);
}

void Timeline::Sample(float time, float out[2], std::uint32_t& nextKey) const {
    const int count = ValueCount();
    const std::vector<float>& times = keys->times;
    const std::vector<float>& values = keys->values;
    const size_t keyCount = times.size();
    // First key whose time is after `time`; the segment starts one before it. The remembered key,
    // or the one after it, is that key when no key before it is after `time` and it is (or it is
    // the end); otherwise the search finds it.
    const auto isNext = [&](size_t k) {
        return k <= keyCount && (k == 0 || !(time < times[k - 1])) && (k == keyCount || time < times[k]);
    };
    size_t next = nextKey;
    if (!isNext(next) && !isNext(++next))
        next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    nextKey = static_cast<std::uint32_t>(next);
    if (next == 0 || next == keyCount) {
        const size_t key = next == 0 ? 0 : keyCount - 1;
        for (int i = 0; i < count; ++i) out[i] = values[key * count + i];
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
    for (int i = 0; i < count; ++i) {
        const float a = values[key * count + i];
        const float b = values[next * count + i];
        out[i] = a + (b - a) * u;
    }
}

}  // namespace engine
