#pragma once

// Turning screen directions into fighter-relative commands.

#include <optional>

#include "game/core/Enums.h"

namespace game {

/// The command a joystick position stands for, as seen by a fighter facing right (the joystick's
/// memory value), by the sector of its angle counter-clockwise from screen-right: Forward,
/// UpForward, Up, UpBackward, BackWard, or Block for straight down. Nothing while both axes are 0.
std::optional<Command> StickCommand(float horizontal, float vertical);

/// The same direction for a fighter facing left: Forward and BackWard swap, UpForward and
/// UpBackward swap, Up and Block stay. Any other command has no mirror (nothing).
std::optional<Command> MirrorCommand(Command command);

/// `command` as seen facing right, turned for the fighter's facing.
std::optional<Command> ForFacing(Command command, bool facingRight);

}  // namespace game
