#pragma once

// A button that opens a screen another part of the game provides (the training room, the
// controls panel): clickable, in its own colour, only while that screen is there.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/UiColour.h"

namespace engine {
class Image;
}

namespace game {

class EntryButton : public engine::ComponentOf<EntryButton> {
  public:
    std::function<bool()> available;  ///< whether the screen is there now
    engine::Image* fill = nullptr;    ///< the button's face (scene reference)
    engine::UiColour colour;          ///< the face while available
    engine::UiColour greyed;          ///< the face while not

    /// Reads `available` again: the button's `interactable` and face follow it.
    void OnEnable() override;
};

}  // namespace game
