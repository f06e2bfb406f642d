#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A filled shape over the widget's rect: a built-in shape or a named vector sprite, in a
/// colour, optionally cut by a fill amount (health bars, timers).
class Image : public Graphic {
  public:
    /// Built-in sprite names; any other name is a vector shape or icon the renderer looks up.
    static constexpr const char* kRectangle = "rectangle";
    static constexpr const char* kRoundedRectangle = "roundedRectangle";
    static constexpr const char* kCircle = "circle";

    /// Horizontal fills grow from the left (origin `Start`) or the right (`End`); vertical fills
    /// from the bottom (`Start`) or the top (`End`).
    enum class FillMethod { Horizontal, Vertical };
    enum class FillOrigin { Start, End };

    std::string sprite = kRectangle;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;

    /// The shown part, 0 (nothing) to 1 (the whole image).
    float fillAmount() const { return fillAmount_; }
    /// Sets the shown part; values outside 0..1 are clamped, a non-finite value is refused with a log line.
    void SetFillAmount(float amount);

    /// The part of `rect` (the widget's canvas rect) the fill leaves visible.
    CanvasRect FilledRect(const CanvasRect& rect) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
    unsigned FramePasses() const override { return FramePassesOf<Image>(*this); }
    unsigned ContactCallbacks() const override { return ContactCallbacksOf<Image>(*this); }

  private:
    float fillAmount_ = 1;
};

}  // namespace engine
