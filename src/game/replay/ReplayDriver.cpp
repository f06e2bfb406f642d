#include "game/replay/ReplayDriver.h"

#include <utility>

namespace game {

void ReplayDriver::BeginRecording(const ReplaySetup& setup) {
    replay_ = Replay{};
    replay_.setup = setup;
    mode_ = Mode::Recording;
}

void ReplayDriver::BeginPlayback(Replay replay) {
    replay_ = std::move(replay);
    played_ = 0;
    divergedAt_.reset();
    divergedHash_ = 0;
    mode_ = Mode::Playing;
}

FightActions ReplayDriver::TakeStep(const FightActions& now) {
    if (mode_ != Mode::Playing) {
        step_.current = CaptureStep(*live_, now);
        // Leaving has happened already (a widget press); refilling and the on-screen buttons'
        // presses happen at the step's input, as recorded.
        return {now.paused, false, now.refill, ActionsOf(step_.current).touches};
    }
    // Past the end the fighter gets no more input; the fight may still be finishing.
    const auto at = static_cast<size_t>(played_);
    if (at >= replay_.steps.size()) {
        step_.current = StepInput{};
        return {now.paused, false, false, {}};
    }
    step_.current = replay_.steps[at].input;
    return ActionsOf(step_.current);
}

void ReplayDriver::AfterStep(std::uint64_t hash) {
    if (mode_ == Mode::Recording) {
        replay_.steps.push_back({step_.current, hash});
        return;
    }
    if (mode_ != Mode::Playing) return;
    const auto at = static_cast<size_t>(played_);
    if (at >= replay_.steps.size()) return;
    if (!divergedAt_ && replay_.steps[at].hash != hash) {
        divergedAt_ = played_;
        divergedHash_ = hash;
    }
    ++played_;
}

std::optional<Replay> ReplayDriver::FinishRecording(const ReplayResult& result) {
    if (mode_ != Mode::Recording) return std::nullopt;
    mode_ = Mode::Live;
    replay_.result = result;
    return std::exchange(replay_, Replay{});
}

void ReplayDriver::StopToLive() {
    mode_ = Mode::Live;
    replay_ = Replay{};
}

}  // namespace game
