#include "engine/animation/Timeline.h"

#include <algorithm>

namespace engine {

void Timeline::Sample(float time, float out[2]) const {
    const int count = ValueCount();
    const size_t keys = times.size();
    // First key whose time is after `time`; the segment starts one before it.
    const size_t next =
        static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    if (next == 0 || next == keys) {
        const size_t key = next == 0 ? 0 : keys - 1;
        for (int i = 0; i < count; ++i) out[i] = values[key * count + i];
        return;
    }
    const size_t key = next - 1;
    float u = (time - times[key]) / (times[next] - times[key]);
    switch (curves[key]) {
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
