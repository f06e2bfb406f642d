#pragma once

// One animation playing on one track of an AnimationState: its speed, time and own callbacks.
// Handed out as shared_ptr so a holder may keep it after the track has moved on.

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/SkeletonData.h"

namespace engine {

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;
using TrackCallback = std::function<void(TrackEntry&)>;
using TrackEventCallback = std::function<void(TrackEntry&, const EventKey&)>;

class TrackEntry {
  public:
    /// `animation` must belong to `data`, which the entry keeps alive.
    TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation& animation, int track, bool loop)
        : data_(std::move(data)), animation_(&animation), track_(track), loop_(loop) {}

    const Animation& GetAnimation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->name; }
    int TrackIndex() const { return track_; }
    bool Loop() const { return loop_; }

    /// Playback speed: animation seconds per second of update time. Values outside [0, 100] or not
    /// finite are refused with a log line (the speed stays as it was).
    void SetTimeScale(float timeScale);
    float TimeScale() const { return timeScale_; }

    /// Animation seconds played since the entry started (grows past the duration; loops count on).
    double TrackTime() const { return trackTime_; }
    /// The time sampled for the pose: within the current loop, or held at the duration once a
    /// non-looping entry has completed.
    float AnimationTime() const;
    /// True once the start callbacks have run.
    bool Started() const { return started_; }

    /// Called after the state-wide listeners for this entry's start, events and completions.
    TrackCallback onStart;
    TrackEventCallback onEvent;
    TrackCallback onComplete;

  private:
    friend class AnimationState;

    std::shared_ptr<const SkeletonData> data_;
    const Animation* animation_;
    int track_;
    bool loop_;
    float timeScale_ = 1;
    double trackTime_ = 0;
    bool started_ = false;
};

}  // namespace engine
