/*
 * Samples a single time, with the remembered key starting at 0.
 */
#include "engine/animation/Timeline.h"

namespace engine {

void Timeline::Sample(float time, float out[2]) const {
    std::uint32_t next = 0;
    Sample(time, out, next);
}

}  // namespace engine
