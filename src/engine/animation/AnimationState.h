#pragma once

// Plays animations on numbered tracks of one Skeleton, advances them by update time, delivers
// start, keyed-event and completion callbacks, and poses the skeleton.
//
// Timing. An entry's time starts at 0 and advances by dt x timeScale per Update. An occurrence at
// animation time t of loop k (absolute time k x duration + t) is delivered in the one Update whose span
// (previous, current] holds it; an entry's first Update uses [0, current], so an event keyed at 0 fires
// on it. Hence each keyed event fires exactly once per pass at any frame rate and speed, and one Update
// that spans several loops delivers every loop's events and completions in order. A looping entry
// completes at each loop end; a non-looping one completes once and then holds its last pose.
//
// Order within Update: tracks in ascending index order; per entry, its start (on its first Update),
// then its events and completions in time order (an event keyed at the very end comes before that
// loop's completion). Each occurrence goes to the state-wide listeners in the order they were added,
// then to the entry's own callback.
//
// Re-entrancy. Callbacks may call SetAnimation, ClearTrack, ClearTracks and the listener functions.
// An entry that is no longer current on its track after a callback receives nothing more. Entries set
// during an Update start on the next Update (their time begins there), but already shape this
// Update's pose at time 0. Update itself is refused inside a callback.
//
// Pose. After the callbacks, when any track holds an entry, the bones are reset to the set-up pose and
// every track is applied in ascending order (a higher track overrides what it keys); with no track
// the pose stays as it was. World transforms are then recomputed.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/animation/TrackEntry.h"

namespace engine {

/// Callbacks for every entry of an AnimationState; unset members are skipped.
struct AnimationStateListener {
    TrackCallback onStart;
    TrackEventCallback onEvent;
    TrackCallback onComplete;
};

class AnimationState {
  public:
    /// Poses `skeleton`, which must outlive this state. When the skeleton's data is replaced, the
    /// tracks are dropped (without callbacks) at the next call.
    explicit AnimationState(Skeleton& skeleton);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// Replaces the entry on `track` (0 to 15) with the named animation. Returns the new entry, or
    /// null with a log line (track unchanged) for an unknown animation or a track out of range.
    TrackEntryPtr SetAnimation(int track, std::string_view animationName, bool loop);
    /// The entry on `track`, or null.
    TrackEntryPtr GetCurrent(int track) const;
    /// Removes the entry on `track`; no callbacks run.
    void ClearTrack(int track);
    /// Removes every entry; no callbacks run.
    void ClearTracks();

    /// Advances every entry by `dt` seconds (>= 0; scaled game time), delivers callbacks, poses the
    /// skeleton. A negative or non-finite dt is logged and taken as 0.
    void Update(float dt);

    /// Adds state-wide callbacks; returns an id for RemoveListener.
    int AddListener(AnimationStateListener listener);
    /// Removes the listener with that id (also from inside a callback); unknown ids are ignored.
    void RemoveListener(int id);

    Skeleton& GetSkeleton() { return skeleton_; }

  private:
    enum class Kind { Start, Event, Complete };

    void SyncWithSkeletonData();
    void Advance(const TrackEntryPtr& entry, float dt);
    bool IsCurrent(const TrackEntry& entry) const;
    void Deliver(Kind kind, TrackEntry& entry, const EventKey* event);
    void Apply();

    struct Listener {
        int id;
        AnimationStateListener callbacks;
    };

    Skeleton& skeleton_;
    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntryPtr> tracks_;
    std::vector<TrackEntryPtr> playing_;  // Update's copy of tracks_, kept for its storage
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    bool updating_ = false;
};

}  // namespace engine
