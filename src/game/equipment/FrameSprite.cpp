/*
 * Chooses a frame sprite name by star, and builds the list of names by star number.
 */
#include "game/equipment/FrameSprite.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/equipment/ItemCatalogue.h"

namespace game {

const std::string& FrameSprite(const std::vector<std::string>& frames, int32_t star) {
    static const std::string kPlain = engine::Image::kRoundedRectangle;
    // Must precede the clamp, whose upper bound would be -1 for an empty list.
    if (frames.empty()) return kPlain;
    // With six frames, star 9 gives entry 5 and star -2 gives entry 0.
    return frames[static_cast<size_t>(std::clamp<int32_t>(star, 0, static_cast<int32_t>(frames.size()) - 1))];
}

std::vector<std::string> StarFrames() {
    std::vector<std::string> frames;
    for (int32_t star = 0; star <= ItemCatalogue::MAX_STAR; ++star)
        frames.push_back("equipment/frames/star" + std::to_string(star));
    return frames;
}

}  // namespace game
