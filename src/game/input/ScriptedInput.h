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

    // Looked up by the view itself: the player's input is polled for every key each frame.
    bool GetKeyDown(std::string_view key) const override { return keysDown_.contains(key); }
    bool GetKey(std::string_view key) const override { return GetKeyDown(key) || keysHeld_.contains(key); }
    float GetAxis(std::string_view axis) const override;
    bool GetButton(std::string_view button) const override { return held_.contains(button); }
    bool GetButtonUp(std::string_view button) const override { return released_.contains(button); }

  private:
    std::set<std::string, std::less<>> keysDown_;
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> released_;
    float horizontal_ = 0;
    float vertical_ = 0;
};

}  // namespace game
