#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Ease.h"

namespace engine {

class GameObject;

/// A short keyframed animation of widget objects (a label popping in, an overlay sliding away),
/// authored in code or read from JSON, played by a `ClipPlayer`.
struct UiClip {
    /// What a track moves on its target object. Positions are the object's local position offset
    /// (canvas units, y down, on top of its layout), scales its local scale, alpha the opacity of
    /// every `Graphic` on it, and active its active flag (on while the value is 0.5 or more).
    enum class Property { PositionX, PositionY, ScaleX, ScaleY, Alpha, Active };

    struct Key {
        float time = 0;  ///< seconds from the clip's start
        float value = 0;
        Ease ease = Ease::Linear;  ///< how the value moves from this key to the next
    };
    struct Track {
        std::string path;  ///< the target below the player's object ("Label/Icon"); empty = the object itself
        Property property = Property::PositionX;
        std::vector<Key> keys;  ///< sorted by time
    };

    std::string name;
    float duration = 0;  ///< seconds
    std::vector<Track> tracks;

    /// A track's value at `time`: the first key's value before it, the last key's after it.
    static float Sample(const Track& track, float time);
    /// Sets every track's property on its target at `time` (missing targets are skipped).
    void Apply(GameObject& root, float time) const;

    /// The clips of a JSON text: {"clips": [{"name", "duration", "tracks": [{"path", "property",
    /// "keys": [{"time", "value", "ease"}]}]}]}, every member required. Property names are
    /// "positionX", "positionY", "scaleX", "scaleY", "alpha", "active"; eases as `EaseFromName`.
    /// A fault is logged with `source` and the field's path, and that clip is left out; the
    /// clips before and after it are kept.
    static std::vector<UiClip> FromJson(std::string_view text, std::string_view source);
    /// The property named as in the JSON, or nothing.
    static std::optional<Property> PropertyFromName(std::string_view name);
};

}  // namespace engine
