#pragma once

// Handlers of the on-screen attack and direction buttons: each press or release posts the
// matching input event on the bus, where the player's command input takes it.

#include "engine/scene/Component.h"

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
};

}  // namespace game
