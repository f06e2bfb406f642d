#pragma once

// A row of buttons that stays centred when some of them hide: its shown children stand side by
// side, `spacing` canvas pixels from centre to centre, around the middle of the row.

#include "engine/scene/Component.h"

namespace game {

class CentredRow : public engine::ComponentOf<CentredRow> {
  public:
    float spacing = 500;  ///< canvas pixels from one shown child's centre to the next

    /// Places the shown children (after one shows or hides), in their order.
    void Arrange();
};

}  // namespace game
