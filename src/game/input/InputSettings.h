#pragma once

// The player's input preferences, kept with the progress under keys of our own:
// "Controls quick input" (1: a buffered combo that no longer combo can extend plays at once;
// 0, the default: every buffer waits out its buffering time) and "Controls touch layout"
// (0, the default: the on-screen stick with Punch and Kick; 1: direction and attack buttons).

namespace engine {
class KeyValueStore;
}

namespace game {

/// How the fight's touch controls are laid out.
enum class TouchLayout { Stick, Buttons };

struct InputSettings {
    static constexpr const char* kQuickInputKey = "Controls quick input";
    static constexpr const char* kTouchLayoutKey = "Controls touch layout";

    bool quickInput = false;
    TouchLayout touchLayout = TouchLayout::Stick;

    /// The settings kept in `store`; a value that is neither 0 nor 1 keeps its default, with a log line.
    static InputSettings Load(engine::KeyValueStore& store);
    /// Keeps both settings in `store`; false when a write failed.
    bool Save(engine::KeyValueStore& store) const;

    /// The settings in use (loaded by the front-end at start, changed by the settings panel); the
    /// simulator and tests keep the defaults unless they set them.
    static InputSettings& Current();
};

}  // namespace game
