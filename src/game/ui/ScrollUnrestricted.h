#pragma once

// A horizontal list kept between two content positions: reaching either end stops the glide,
// holds the content there and dims that end's button; next and previous jump to the ends.

#include "engine/scene/Component.h"
#include "game/ui/ScrollButtons.h"

namespace engine {
class ScrollRect;
}

namespace game {

class ScrollUnrestricted : public engine::ComponentOf<ScrollUnrestricted> {
  public:
    engine::ScrollRect* scroll = nullptr;  ///< the scroll view (scene reference)
    float max = 0;                         ///< content x at the start, canvas pixels of its anchored position
    float min = 0;                         ///< content x at the end (the content moves left: `min` <= `max`)
    ScrollButtons buttons;                 ///< `nextBtnIm` and `prevBtnIm`

    void OnEnable() override { buttons.DimPrev(); }
    void LateUpdate() override;
    /// To the end, resp. the start.
    void Next();
    void Prev();

  private:
    void HoldAt(float x);
};

}  // namespace game
