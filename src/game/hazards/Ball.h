#pragma once

// A marker on hazard objects, with no behaviour of its own.

#include "engine/scene/Component.h"

namespace game {

class Ball : public engine::ComponentOf<Ball> {};

}  // namespace game
