#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Clips the drawing and the pointer hits of an object's children to the object's own rect (a
/// scroll view's viewport). Works while enabled.
class RectMask : public ComponentOf<RectMask> {};

}  // namespace engine
