#pragma once

// The death and critical-hit slow motion: the game's time scale eases from 1 down to 0.2 and back
// to 1. Several may run at once (both fighters fall, a critical strike lands meanwhile): the time
// scale is then the lowest any of them asks for, and when the last one ends, however it ends
// (finished, stopped with its owner, its owner destroyed), the time scale is back to 1.

#include "engine/scene/Routine.h"

namespace game {

/// The routine: phase one eases 1 -> 0.2 over 1 / (3 x `speed`) seconds of scaled time, phase two
/// 0.2 -> 1 over 1 / `speed`, advancing once per frame. Start it with the owner's StartCoroutine.
engine::Routine SlowMotionRoutine(float speed);

/// Slow-motion routines alive now (for tests and the fight's teardown checks).
int ActiveSlowMotions();

}  // namespace game
