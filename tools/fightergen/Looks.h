#pragma once

// The fighters' looks: the player's blue-and-white gi and twenty opponents, each with its own
// palette, girth and head so that every opponent is told apart at a glance.

#include <optional>
#include <string>
#include <vector>

#include "ContentModel.h"
#include "Rig.h"

namespace fightergen {

struct Look {
    std::string file;  ///< skeleton file name: "player", "enemy0", ...
    std::string name;  ///< what the look is called in the notes
    Colour skin, hair, jacket, sleeve, trim, belt, pants, shoes;
    std::optional<Colour> headband;
    Build build;
};

/// The player's look first, then "enemy0" to "enemy19".
const std::vector<Look>& Looks();

/// The dark colour every body shape is outlined with.
inline constexpr Colour kOutline{0x1A, 0x17, 0x22};

}  // namespace fightergen
