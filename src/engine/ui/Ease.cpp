/*
 * Maps linear progress to eased progress and looks curves up by their text names.
 */
#include "engine/ui/Ease.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

float EaseValue(Ease ease, float t) {
    // Progress past either end holds the end value, so callers may overshoot.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseIn:
            return t * t;
        case Ease::EaseOut:
            return t * (2 - t);
        case Ease::EaseInOut:
            // Slow at both ends: 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 stays 0.5.
            return t * t * (3 - 2 * t);
        case Ease::Step:
            return t >= 1 ? 1.0f : 0.0f;
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Ease>, 5> kNames{{{"linear", Ease::Linear},
                                                                              {"easeIn", Ease::EaseIn},
                                                                              {"easeOut", Ease::EaseOut},
                                                                              {"easeInOut", Ease::EaseInOut},
                                                                              {"step", Ease::Step}}};
    // The match is exact, so case matters.
    for (const auto& [n, ease] : kNames)
        if (n == name) return ease;
    return std::nullopt;
}

}  // namespace engine
