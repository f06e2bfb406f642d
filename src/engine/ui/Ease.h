#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a value moves between two keys (clip keys, tweens). `Step` holds the first value until
/// the next key.
enum class Ease { Linear, EaseIn, EaseOut, EaseInOut, Step };

/// The eased progress for progress `t` (clamped to 0..1), also 0..1.
float EaseValue(Ease ease, float t);
/// The ease named "linear", "easeIn", "easeOut", "easeInOut" or "step"; nothing for other names.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
