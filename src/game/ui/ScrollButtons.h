#pragma once

// The next and previous button images of a scrolling list, dimmed at the end the list has reached.

namespace engine {
class Image;
}

namespace game {

struct ScrollButtons {
    /// Opacity of the button of the end that has been reached.
    static constexpr float kDimmed = 0.3f;

    engine::Image* nextBtnIm = nullptr;  ///< not owned; may be null
    engine::Image* prevBtnIm = nullptr;

    /// At the start: the previous button dimmed, the next one full.
    void DimPrev() const { Set(1, kDimmed); }
    /// At the end: the next button dimmed, the previous one full.
    void DimNext() const { Set(kDimmed, 1); }
    /// Between the ends: both full.
    void DimNormal() const { Set(1, 1); }
    /// A list with nothing hidden has no way to go: both dimmed.
    void DimBoth() const { Set(kDimmed, kDimmed); }

  private:
    void Set(float next, float prev) const;
};

}  // namespace game
