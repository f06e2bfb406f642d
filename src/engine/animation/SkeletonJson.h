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
//   "skinFiles"?: [ "Skins/Weapons" ],                  resource paths of shared skin files
//   "animationFiles"?: [ "Animations/blade" ],          resource paths of shared animation files
//   "animations"?: [                   the skeleton's own, beside those of its animation files
//     { "name": "blade_idle", "duration": 1.0,             seconds, > 0
//       "bones"?: [ { "bone": "arm_l",
//           "rotate"?:    [[t, degrees], ...],             added to the set-up rotation
//           "translate"?: [[t, x, y], ...],                added to the set-up x, y
//           "scale"?:     [[t, sx, sy], ...] } ],          multiplies the set-up scale
//       "events"?: [ { "name": "attack", "time": 0.3 } ] }
//   ],
//   "animationChanges"?: [             this skeleton's own timelines for animations it has
//     { "name": "blade_idle", "bones": [ ...as in "animations"... ] } ]
// }
//
// An animation file is { "animations": [ ...as above... ] }: the moves several skeletons share (a
// weapon family's). Its bones are named, and every name must be a bone of each skeleton that
// lists the file. A change replaces the animation's timeline of the same bone and property (or
// adds one), so a skeleton of another build keeps its own ground contact and grip.
//
// A skin file is { "skins": [ ...as above... ] }: skins several skeletons share (the weapons).
// Its attachments name slots, and every slot it names must be a slot of each skeleton that lists
// the file; its skins join the skeleton's own, whose names they must not repeat.
//
// A key may end with a curve name for the segment to the next key: "linear" (the default),
// "stepped" (hold) or "ease" (smoothstep), e.g. [0.2, 45, "ease"]. Key times ascend strictly and lie
// in [0, duration]; before the first key the first key's values hold, after the last the last's.
// Values interpolate as written (a rotation from 350 to 10 turns back through 340 degrees).
// A slot's default attachment must exist for that slot in at least one skin.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace engine {

/// A parsed animation file: its animations, whose timelines name bones by index into `bones`.
struct AnimationFile {
    std::string file;  ///< where it was loaded from, for diagnostics
    std::vector<std::string> bones;
    std::vector<Animation> animations;
};

/// A parsed skin file: its skins, whose entries name slots by index into `slots`.
struct SkinFile {
    std::string file;  ///< where it was loaded from, for diagnostics
    std::vector<std::string> slots;
    std::vector<Skin> skins;
};

class SkeletonJson {
  public:
    /// Gives the animation file at a resource path, or null (with its own log lines) when it
    /// cannot be read. Empty: each is loaded from its resource.
    using AnimationFiles = std::function<std::shared_ptr<const AnimationFile>(std::string_view resourcePath)>;
    /// The same for skin files.
    using SkinFiles = std::function<std::shared_ptr<const SkinFile>(std::string_view resourcePath)>;

    /// Parses `text`; `file` names it in messages. On any fault logs one error line per fault
    /// ("<file>: field '<path>' ...") and returns null; `errors`, when given, receives those lines.
    static std::shared_ptr<const SkeletonData> Load(std::string_view text, std::string_view file,
                                                    std::vector<std::string>* errors = nullptr,
                                                    const AnimationFiles& animationFiles = {},
                                                    const SkinFiles& skinFiles = {});
    /// Loads the resource at `resourcePath` (see Resources); null with a log line when it fails.
    /// `errors`, when given, receives each fault (a file that cannot be read is one), those of
    /// the animation and skin files it names included.
    static std::shared_ptr<const SkeletonData> LoadResource(std::string_view resourcePath,
                                                            std::vector<std::string>* errors = nullptr,
                                                            const AnimationFiles& animationFiles = {},
                                                            const SkinFiles& skinFiles = {});

    /// Parses an animation file, with messages as `Load`'s.
    static std::shared_ptr<const AnimationFile> LoadAnimationFile(std::string_view text,
                                                                  std::string_view file,
                                                                  std::vector<std::string>* errors = nullptr);
    /// Loads the animation file at `resourcePath`; null with a log line when it fails, and each
    /// fault in `errors` when given.
    static std::shared_ptr<const AnimationFile> LoadAnimationFileResource(
        std::string_view resourcePath, std::vector<std::string>* errors = nullptr);

    /// Parses a skin file, with messages as `Load`'s.
    static std::shared_ptr<const SkinFile> LoadSkinFile(std::string_view text, std::string_view file,
                                                        std::vector<std::string>* errors = nullptr);
    /// Loads the skin file at `resourcePath`; null with a log line when it fails, and each fault
    /// in `errors` when given.
    static std::shared_ptr<const SkinFile> LoadSkinFileResource(std::string_view resourcePath,
                                                                std::vector<std::string>* errors = nullptr);
};

}  // namespace engine
