#pragma once

// The frame drawn behind an equipment or skin icon, chosen by rarity.

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// Entry `star` of `frames` (clamped into the list); a plain rounded box when there are none.
const std::string& FrameSprite(const std::vector<std::string>& frames, int32_t star);

/// The frame sprite names the generated icons ship with: "equipment/frames/star0" to "star5"
/// (0 frames an empty slot).
std::vector<std::string> StarFrames();

}  // namespace game
