#pragma once

// The switch of the touch controls that lets presses over interface elements reach them. It sits
// on the player's fighter: the command input turns it on while it runs, so a thumb on the stick
// is never taken by a fight label lying over it, and off when it stops, so the menus' and result
// screens' buttons over the controls' corners get their presses.

#include "engine/scene/Component.h"

namespace game {

class UICompatibility : public engine::ComponentOf<UICompatibility> {
  public:
    /// True: presses over interface elements reach the on-screen controls too; false: they are
    /// the element's.
    void SetCompatibility(bool value);
};

}  // namespace game
