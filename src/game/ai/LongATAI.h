#pragma once

// The behaviour slot of an opponent that makes no decisions of its own: it holds no tables and
// does nothing each frame, so an opponent carrying it (and no `ShortATAI` or `EnemyAI`) stands
// its ground and acts only when something else plays commands through its executor.

#include "engine/scene/Component.h"

namespace game {

class LongATAI : public engine::ComponentOf<LongATAI> {};

}  // namespace game
