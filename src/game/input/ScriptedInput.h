#pragma once

// An input source set frame by frame from code: the headless simulator's scripted player, replays
// and tests. Keys pressed and buttons released count for the frame they were set in; call
// `NextFrame` after each frame.

#include <set>
#include <string>
#include <string_view>

#include "game/input/InputSource.h"

namespace game {

class ScriptedInput : public InputSource {
  public:
    /// A key goes down this frame (and is let go again at once).
    void PressKey(std::string_view key) { keysDown_.emplace(key); }
    /// Holds a key down from this frame (it goes down now), or lets go of it.
    void HoldKey(std::string_view key, bool held);
    /// Holds the joystick at (`horizontal`, `vertical`), each in [-1, 1]; (0, 0) releases it.
    void SetStick(float horizontal, float vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    /// Holds or lets go of "Punch" or "Kick"; letting go counts as released this frame.
    void SetButton(std::string_view button, bool held);
    /// Ends the frame: pressed keys and released buttons are forgotten, held ones stay.
    void NextFrame() {
        keysDown_.clear();
        released_.clear();
    }

    // The player's input is polled for every key each frame, and mostly nothing is down: an empty
    // set answers before any look-up, and a look-up goes by the view itself.
    bool GetKeyDown(std::string_view key) const override { return Holds(keysDown_, key); }
    bool GetKey(std::string_view key) const override { return GetKeyDown(key) || Holds(keysHeld_, key); }
    float GetAxis(std::string_view axis) const override;
    bool GetButton(std::string_view button) const override { return Holds(held_, button); }
    bool GetButtonUp(std::string_view button) const override { return Holds(released_, button); }

  private:
    static bool Holds(const std::set<std::string, std::less<>>& names, std::string_view name) {
        return !names.empty() && names.contains(name);
    }

    std::set<std::string, std::less<>> keysDown_;
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> released_;
    float horizontal_ = 0;
    float vertical_ = 0;
};

}  // namespace game
