#pragma once

// The animation state machine of one weapon family: a state per animation, every trigger of the
// game leading to its move from every living state, the jump chains, and the dead staying down
// until the next fight's "IsIdle".

#include <string>

#include "ContentModel.h"

namespace fightergen {

/// The machine of the family whose animations start with `prefix`.
MachineDef BuildMachine(const std::string& prefix);

}  // namespace fightergen
