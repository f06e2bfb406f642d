#pragma once

// Loads SkeletonData from our skeleton JSON format, checking every member and resolving every
// bone, slot, skin and attachment reference at load; a fault names the file and the JSON path.
//
// Conventions: world units, y up, x to the right; rotations in degrees, counter-clockwise. A
// skeleton is authored facing right (+x); a skeleton flipped on x faces left. Times in seconds.
// Optional members are marked "?"; every other member is required and an unknown member is a fault.
//
// {
//   "bones": [                         parents before children; the first bone is usually the root
//     { "name": "hip", "parent"?: "root", "x"?: 0, "y"?: 0, "rotation"?: 0,
//       "scaleX"?: 1, "scaleY"?: 1, "length"?: 0 }     set-up pose in the parent's space
//   ],
//   "slots": [                         draw order, back to front
//     { "name": "torso", "bone": "chest", "attachment"?: "torso" }   default attachment name
//   ],
//   "skins"?: [                        "default" holds shared shapes; named skins add or override
//     { "name": "default", "attachments": [
//         { "slot": "torso", "name": "torso",
//           "polygon": [x0, y0, x1, y1, x2, y2, ...],      in the bone's space, >= 3 corners
//           or "circle": [cx, cy, radius],                 exactly one of polygon or circle
//           "fill": "#RRGGBB" or "#RRGGBBAA", "outline"?: "#RRGGBBAA", "outlineWidth"?: 0.05 }
//     ] }
//   ],
//   "animations"?: [
//     { "name": "blade_idle", "duration": 1.0,             seconds, > 0
//       "bones"?: [ { "bone": "arm_l",
//           "rotate"?:    [[t, degrees], ...],             added to the set-up rotation
//           "translate"?: [[t, x, y], ...],                added to the set-up x, y
//           "scale"?:     [[t, sx, sy], ...] } ],          multiplies the set-up scale
//       "events"?: [ { "name": "attack", "time": 0.3 } ] }
//   ]
// }
//
// A key may end with a curve name for the segment to the next key: "linear" (the default),
// "stepped" (hold) or "ease" (smoothstep), e.g. [0.2, 45, "ease"]. Key times ascend strictly and lie
// in [0, duration]; before the first key the first key's values hold, after the last the last's.
// Values interpolate as written (a rotation from 350 to 10 turns back through 340 degrees).
// A slot's default attachment must exist for that slot in at least one skin.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace engine {

class SkeletonJson {
  public:
    /// Parses `text`; `file` names it in messages. On any fault logs one error line per fault
    /// ("<file>: field '<path>' ...") and returns null; `errors`, when given, receives those lines.
    static std::shared_ptr<const SkeletonData> Load(std::string_view text, std::string_view file,
                                                    std::vector<std::string>* errors = nullptr);
    /// Loads the resource at `resourcePath` (see Resources); null with a log line when it fails.
    /// `errors`, when given, receives each fault (a file that cannot be read is one).
    static std::shared_ptr<const SkeletonData> LoadResource(std::string_view resourcePath,
                                                            std::vector<std::string>* errors = nullptr);
};

}  // namespace engine
