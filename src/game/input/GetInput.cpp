/*
 * Carries a button press to the bus in two stages. Queue stores it, TakeQueued removes the oldest
 * in arrival order, and Post runs the handler that posts the event. Queueing alone posts nothing,
 * so the step in which a press takes effect is chosen by whoever drains the queue.
 */
#include "game/input/GetInput.h"

#include <algorithm>

#include "game/core/EventDispatcher.h"

namespace game {
namespace {

using Bus = EventDispatcherExtension;

// The payload is a vector even for one command, since OnMoveInput carries a list.
void PostMove(const GetInput& from, Command command) {
    Bus::PostEvent(from, EventID::OnMoveInput, std::vector<Command>{command});
}

// The handler each press names, by its value (None first).
constexpr void (GetInput::*kHandlers[])() = {
    nullptr,
    &GetInput::PunchPointDown,
    &GetInput::KickPointerDown,
    &GetInput::ForwardPointerDown,
    &GetInput::UpPointerDown,
    &GetInput::BackPointerDown,
    &GetInput::BlockPointerDown,
    &GetInput::MovePointerUp,
};

}  // namespace

void GetInput::PunchPointDown() {
    Bus::PostEvent(*this, EventID::OnAttackInput, Command::Attack);
}

void GetInput::KickPointerDown() {
    Bus::PostEvent(*this, EventID::OnAttackInput, Command::Kick);
}

void GetInput::ForwardPointerDown() {
    PostMove(*this, Command::Forward);
}

void GetInput::UpPointerDown() {
    PostMove(*this, Command::Up);
}

void GetInput::BackPointerDown() {
    PostMove(*this, Command::BackWard);
}

void GetInput::BlockPointerDown() {
    PostMove(*this, Command::Block);
}

void GetInput::MovePointerUp() {
    Bus::PostEvent(*this, EventID::OnMoveInputUp);
}

void GetInput::Queue(TouchPress press) {
    if (press != TouchPress::None) queued_.push_back(press);
}

std::vector<TouchPress> GetInput::TakeQueued(std::size_t most) {
    // The clamp keeps the iterator in range: with 3 queued, a `most` of 5 takes 3.
    const auto taken = queued_.begin() + static_cast<std::ptrdiff_t>(std::min(most, queued_.size()));
    std::vector<TouchPress> presses(queued_.begin(), taken);
    queued_.erase(queued_.begin(), taken);
    return presses;
}

void GetInput::Post(TouchPress press) {
    const auto at = static_cast<std::size_t>(press);
    // The value indexes the table, so kHandlers must keep the order of TouchPress.
    if (at < std::size(kHandlers) && kHandlers[at] != nullptr) (this->*kHandlers[at])();
}

}  // namespace game
