#pragma once

// The player's input for every logic step of a fight: taken live from the devices, recorded
// with the state hash each step leaves, or played back from a replay whose hashes are checked
// step by step. The fight polls `source()`, which holds exactly the step's recorded values.

#include <cstdint>
#include <optional>

#include "game/replay/Replay.h"
#include "game/replay/StepInput.h"

namespace game {

class ReplayDriver {
  public:
    enum class Mode { Live, Recording, Playing };

    /// Reads the devices from `live` (which must outlive this).
    explicit ReplayDriver(const InputSource& live) : live_(&live) {}

    /// What the fight polls.
    const InputSource& source() const { return step_; }
    Mode mode() const { return mode_; }

    /// Starts recording a fight that begins now from `setup` (any recording under way ends).
    void BeginRecording(const ReplaySetup& setup);
    /// Starts playing `replay` (the fight is started from its set-up by the caller).
    void BeginPlayback(Replay replay);

    /// Input stage of a step: takes this step's input. `now` is what the player did to the fight
    /// in this step (paused, left, refilled, the on-screen buttons pressed; recorded as such); the result is
    /// what the fight must do: `now` itself, or while playing what the recorded step did.
    FightActions TakeStep(const FightActions& now);
    /// After the step: records `hash`, or checks it against the replay's.
    void AfterStep(std::uint64_t hash);

    /// Ends a recording with the fight's `result`: the replay, or nothing when none was under way.
    std::optional<Replay> FinishRecording(const ReplayResult& result);

    /// Playback: the replay, steps played so far, and the first step whose hash differed.
    const Replay& replay() const { return replay_; }
    long playedSteps() const { return played_; }
    bool playbackDone() const {
        return mode_ == Mode::Playing && played_ >= static_cast<long>(replay_.steps.size());
    }
    std::optional<long> divergedAt() const { return divergedAt_; }
    /// The hash the playback left at the diverging step.
    std::uint64_t divergedHash() const { return divergedHash_; }
    /// Back to live input (ends a playback or drops a recording).
    void StopToLive();

  private:
    const InputSource* live_;
    StepInputSource step_;
    Mode mode_ = Mode::Live;
    Replay replay_;
    long played_ = 0;
    std::optional<long> divergedAt_;
    std::uint64_t divergedHash_ = 0;
};

}  // namespace game
