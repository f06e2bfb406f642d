#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// Plays named `UiClip`s on its object and the object's descendants, one at a time, advancing
/// in Update. By default a clip runs in scaled game time, so it freezes while a fight is paused
/// (time scale 0); set `useUnscaledTime` for menu and pause-panel clips that must keep moving.
/// When a clip reaches its end it is left at its last pose and `onClipEnd` is called once with
/// the clip's name (the game turns the end of its overlay clips into events there).
class ClipPlayer : public ComponentOf<ClipPlayer> {
  public:
    bool useUnscaledTime = false;
    /// Called once each time a clip plays to its end (not when stopped); listeners are not
    /// copied with the component.
    UiEvent<const std::string&> onClipEnd;

    /// Adds a clip, replacing one of the same name. A clip whose duration is not above 0 is
    /// refused with a log line. Keys are put in time order.
    bool AddClip(UiClip clip);
    bool HasClip(std::string_view name) const;

    /// Plays a clip from its start (restarting it if it is the one playing), showing its first
    /// pose at once. An unknown name is logged and changes nothing; returns whether it plays.
    bool Play(std::string_view name);
    /// Stops where it is; no end callback.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && clipName() == name; }
    /// The clip playing or last played, empty when none has.
    const std::string& clipName() const;
    /// Seconds into the current clip.
    float time() const { return time_; }

    void Update() override;

  private:
    std::vector<UiClip> clips_;
    int current_ = -1;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
