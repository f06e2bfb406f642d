#pragma once

// Handlers of the on-screen attack and direction buttons. A press is queued, and the game scene
// takes the queue at the next step's input, where a replay records it, then hands each press to
// `Post`, which posts the matching input event on the bus for the player's command input. So a
// fight played with the buttons plays back as it was played.

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "game/input/TouchPress.h"

namespace game {

class GetInput : public engine::ComponentOf<GetInput> {
  public:
    /// Post `OnAttackInput` with Attack, resp. Kick.
    void PunchPointDown();
    void KickPointerDown();
    /// Post `OnMoveInput` with a one-command list: Forward, Up, BackWard (as seen facing right),
    /// Block (as the stick held down gives it).
    void ForwardPointerDown();
    void UpPointerDown();
    void BackPointerDown();
    void BlockPointerDown();
    /// Post `OnMoveInputUp`.
    void MovePointerUp();

    /// A button's press (or the direction's let-go), for the next step to take.
    void Queue(TouchPress press);
    /// Takes the oldest `most` queued presses, in the order they came; the rest wait.
    std::vector<TouchPress> TakeQueued(std::size_t most);
    /// Forgets what is queued (a new fight starts).
    void ClearQueue() { queued_.clear(); }
    /// Posts `press` by the handler above that it names (None posts nothing).
    void Post(TouchPress press);

  private:
    std::deque<TouchPress> queued_;
};

}  // namespace game
