#pragma once

// A horizontal list of equal items that snaps to whole item positions after a drag and steps one
// item at a time with next and previous buttons, dimming the button of the end reached. The shop
// lists call `SetUpNewItems` when they fill.
//
// A list whose items all fit (no hidden item) has nowhere to go: it stays at the start with both
// buttons dimmed, and its steps never divide by the empty range.

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "game/ui/ScrollButtons.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace game {

class ScrollViewController : public engine::ComponentOf<ScrollViewController> {
  public:
    /// Glide speed (canvas pixels per second) at or under which a released list snaps.
    static constexpr float kStopSpeed = 0.004f;

    engine::GameObject* content = nullptr;  ///< the moving content (scene reference)
    engine::ScrollRect* scroll = nullptr;   ///< the scroll view (scene reference)
    engine::Vector2 prevPosition{};
    bool isStopping = true;
    float itemWidth = 0;  ///< canvas pixels
    float itemSpace = 0;  ///< canvas pixels between items
    int32_t itemCount = 0;
    int32_t itemShowCount = 0;
    ScrollButtons buttons;      ///< `nextBtnIm` and `prevBtnIm`
    int32_t itemHideCount = 0;  ///< steps: items that do not fit
    float maxPosContent = 0;    ///< canvas pixels the content can move
    bool isSetNewPos = false;
    float curPos = 0;  ///< normalised scroll position, 0..1
    float newPos = 0;
    int32_t curIndex = 0;  ///< current step, 0 to `itemHideCount`

    void OnEnable() override;
    /// Works out the steps from the scene's values and listens for the end of a drag.
    void Start() override;
    void Update() override;

    /// The list now holds `count` items: back to the start, previous button dimmed.
    void SetUpNewItems(int32_t count);
    /// The scroll view's end of a drag: the list snaps once it has slowed down.
    void OnEndDrag() { isStopping = false; }
    /// Snaps to the nearer whole step (the upper one on a tie).
    void Stop();
    /// One step on, or back; only while the list is still.
    void Next();
    void Prev();

  private:
    void Recount();
    void GoTo(int32_t step);
    void DimFor(int32_t step) const;
};

}  // namespace game
