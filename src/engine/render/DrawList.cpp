/*
 * Resets a frame's recording and counts its commands by kind. Clearing the vectors keeps their
 * capacity, so later frames can reuse the memory.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Clear(Rgba background) {
    background_ = background;
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    texts_.clear();
    rejected_ = 0;
}

int DrawList::Count(DrawKind kind) const {
    return static_cast<int>(std::count_if(commands_.begin(), commands_.end(),
                                          [kind](const DrawCommand& c) { return c.kind == kind; }));
}

}  // namespace engine
