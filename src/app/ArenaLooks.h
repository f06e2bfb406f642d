#pragma once

// The arena backdrops' looks, content of assets/arenas/Arenas.json: per arena its sky bands, sun,
// ranges of hills and floor. The fight camera names the arena of a fight (a mode's picture, a boss
// fight's with the boss's number); the front-end draws it from this table.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Colour.h"

namespace app {

/// One range of hills: its ridge is a sum of two waves above `base` (world units).
struct HillLook {
    float parallax = 0;  ///< 0 stands still, 1 moves with the floor
    float base = 0;
    float height1 = 0, wavelength1 = 1, height2 = 0, wavelength2 = 1;
    std::string colour;
};

struct ArenaLook {
    std::string name;
    std::vector<std::string> sky;  ///< bands from the top down
    std::string sun, sunRim;
    float sunX = 1660, sunY = 190, sunRadius = 80;  ///< canvas pixels
    std::vector<HillLook> hills;                    ///< far to near
    std::string plank, plankAlt, ground;
};

/// The table read and checked, with every colour parsed.
class ArenaLooks {
  public:
    /// Parsed colours of one look, in the look's order.
    struct Colours {
        std::vector<engine::Rgba> sky, hills;
        engine::Rgba sun, sunRim, plank, plankAlt, ground;
    };

    std::vector<ArenaLook> arenas;

    /// Reads `text` (from `file`); every fault, naming the file and field, goes into `errors`, and
    /// so does each name of `required` that no arena has.
    static ArenaLooks Read(std::string_view file, std::string_view text,
                           const std::vector<std::string>& required, std::vector<std::string>& errors);
    /// The shipped table ("arenas/Arenas"), faults logged and added to `errors`; every arena the
    /// fight camera can name must be there.
    static ArenaLooks Load(std::vector<std::string>& errors);
    /// The arenas the fight camera names: each mode's, and each boss's.
    static std::vector<std::string> Named();

    /// The look named `name`; the first one (logged once per name) for a name the table lacks, and
    /// the first one without a word for no name: a fight's first frame, before its mode chose.
    const ArenaLook& Find(std::string_view name) const;
    const Colours& ColoursOf(const ArenaLook& look) const;

  private:
    std::vector<Colours> colours_;
    mutable std::vector<std::string> warned_;
};

}  // namespace app
