/*
 * Turns elapsed time into callbacks and a skeleton pose. Update works on a copy of the track list,
 * so callbacks can replace or clear tracks while it runs; Advance moves each entry's clock and
 * finds the events and loop ends it crossed, and Deliver hands them out. After each delivery
 * IsCurrent decides whether the entry may go on. Apply then poses from the live tracks, not the
 * copy.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxTracks = 16;

}  // namespace

AnimationState::AnimationState(Skeleton& skeleton) : skeleton_(skeleton), data_(skeleton.DataPtr()) {}

void AnimationState::SyncWithSkeletonData() {
    // Compares the shared pointers, so swapped data is noticed even under the same file name.
    // Tracks go first, while data_ still holds the old data.
    if (skeleton_.DataPtr() == data_) return;
    tracks_.clear();
    data_ = skeleton_.DataPtr();
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    SyncWithSkeletonData();
    if (track < 0 || track >= kMaxTracks) {
        Log::Warning("skeleton " + data_->file + ": track " + std::to_string(track) +
                     " is out of range 0 to " + std::to_string(kMaxTracks - 1));
        return nullptr;
    }
    const Animation* animation = data_->FindAnimation(animationName);
    if (animation == nullptr) {
        Log::Warning("skeleton " + data_->file + ": no animation named '" + std::string(animationName) + "'");
        return nullptr;
    }
    // The list only grows: track 3 on an empty list gives four slots, 0 to 2 null. Every loop over
    // tracks must therefore expect null entries.
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    auto entry = std::make_shared<TrackEntry>(data_, *animation, track, loop);
    tracks_[static_cast<size_t>(track)] = entry;
    return entry;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    // Being const, this cannot drop stale tracks, so it hides them by returning null until a
    // non-const call syncs.
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || skeleton_.DataPtr() != data_)
        return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

void AnimationState::ClearTrack(int track) {
    // The slot is emptied rather than erased, because erasing would shift the higher tracks to
    // other numbers.
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size())
        tracks_[static_cast<size_t>(track)] = nullptr;
}

void AnimationState::ClearTracks() {
    tracks_.clear();
}

void AnimationState::Update(float dt) {
    if (updating_) {
        Log::Warning("skeleton " + data_->file + ": Update called from an animation callback; ignored");
        return;
    }
    if (!std::isfinite(dt) || dt < 0) {
        Log::Warning("skeleton " + data_->file + ": refused update time " + std::to_string(dt) + "; using 0");
        dt = 0;
    }
    SyncWithSkeletonData();
    // Clears the flag on every way out, including an exception thrown by a callback; otherwise all
    // later updates would be refused.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{updating_};
    updating_ = true;
    // Entries set by callbacks during this update wait for the next one. (Update is not re-entered,
    // so one copy serves every update without allocating.)
    playing_.assign(tracks_.begin(), tracks_.end());
    for (const TrackEntryPtr& entry : playing_) {
        // A callback from a lower track may have replaced or cleared this entry since the copy was
        // made.
        if (entry != nullptr && IsCurrent(*entry)) Advance(entry, dt);
    }
    // Lets go of replaced entries now instead of at the next update; the vector keeps its
    // capacity.
    playing_.clear();
    Apply();
}

void AnimationState::Advance(const TrackEntryPtr& entryPtr, float dt) {
    TrackEntry& entry = *entryPtr;
    const bool first = !entry.started_;
    if (first) {
        entry.started_ = true;
        Deliver(Kind::Start, entry, nullptr);
        if (!IsCurrent(entry)) return;
    }
    const double previous = entry.trackTime_;
    const double current = previous + static_cast<double>(dt) * entry.timeScale_;
    // Stored before any event goes out, so callbacks see the time at the end of this step, not the
    // event's own time.
    entry.trackTime_ = current;
    const auto inSpan = [&](double t) { return (first ? t >= previous : t > previous) && t <= current; };

    const Animation& animation = entry.GetAnimation();
    const double duration = animation.duration;
    // Loop k covers [k * duration, (k + 1) * duration]; one loop either side of the span absorbs rounding.
    long long firstLoop = 0, lastLoop = 0;
    if (entry.loop_) {
        // With duration 1, previous 0.9 and current 2.1 this walks loops 0 to 3. An event at 0.5
        // fires once, at 1.5, and completions fire at 1 and 2; inSpan rejects the rest. A
        // non-looping entry stays at loop 0, so it can complete only once.
        firstLoop = std::max(0LL, static_cast<long long>(std::floor(previous / duration)) - 1);
        lastLoop = static_cast<long long>(std::floor(current / duration)) + 1;
    }
    for (long long loop = firstLoop; loop <= lastLoop; ++loop) {
        const double base = static_cast<double>(loop) * duration;
        for (const EventKey& event : animation.events) {
            if (!inSpan(base + event.time)) continue;
            Deliver(Kind::Event, entry, &event);
            if (!IsCurrent(entry)) return;
        }
        // Checked after the loop's events and before the next loop's, so at a loop boundary the
        // completion precedes an event keyed at 0.
        if (inSpan(base + duration)) {
            Deliver(Kind::Complete, entry, nullptr);
            if (!IsCurrent(entry)) return;
        }
    }
}

bool AnimationState::IsCurrent(const TrackEntry& entry) const {
    // Compares identity, not animation: setting the same animation again makes a new entry and
    // retires this one.
    const size_t track = static_cast<size_t>(entry.track_);
    return track < tracks_.size() && tracks_[track].get() == &entry;
}

void AnimationState::Deliver(Kind kind, TrackEntry& entry, const EventKey* event) {
    // Callbacks may add or remove listeners: walk the ids present now and copy each callback before
    // calling it, so a listener removing itself is not destroyed while it runs.
    std::vector<int> ids;
    ids.reserve(listeners_.size());
    for (const Listener& listener : listeners_) ids.push_back(listener.id);
    // Each id is looked up afresh because a callback may have changed the vector. A listener
    // removed meanwhile is skipped, and one added meanwhile waits for the next delivery.
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const Listener& l) { return l.id == id; });
        if (it == listeners_.end()) continue;
        if (kind == Kind::Event) {
            if (TrackEventCallback callback = it->callbacks.onEvent) callback(entry, *event);
        } else if (TrackCallback callback =
                       kind == Kind::Start ? it->callbacks.onStart : it->callbacks.onComplete) {
            callback(entry);
        }
    }
    if (kind == Kind::Event) {
        if (TrackEventCallback callback = entry.onEvent) callback(entry, *event);
    } else if (TrackCallback callback = kind == Kind::Start ? entry.onStart : entry.onComplete) {
        callback(entry);
    }
}

void AnimationState::Apply() {
    const bool playing =
        std::any_of(tracks_.begin(), tracks_.end(), [](const TrackEntryPtr& e) { return e != nullptr; });
    if (playing) {
        // Without the reset, bones that the current animations do not key would keep values from
        // an earlier pose.
        skeleton_.SetBonesToSetupPose();
        for (const TrackEntryPtr& entry : tracks_) {
            if (entry != nullptr) skeleton_.ApplyAnimation(entry->GetAnimation(), entry->AnimationTime());
        }
    }
    skeleton_.UpdateWorldTransform();
}

int AnimationState::AddListener(AnimationStateListener listener) {
    // Ids only count up and are not reused, so a stale id cannot remove a newer listener.
    listeners_.push_back({nextListenerId_, std::move(listener)});
    return nextListenerId_++;
}

void AnimationState::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

}  // namespace engine
