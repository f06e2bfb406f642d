/*
 * Keeps an image's fill amount within 0..1 and cuts a rect down to that share.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // std::clamp would let a NaN through, so it has to be stopped here.
    if (!std::isfinite(amount)) {
        Log::Warning("image '" + gameObject().name() + "': non-finite fill amount refused; it stays " +
                     std::to_string(fillAmount_));
        return;
    }
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

CanvasRect Image::FilledRect(const CanvasRect& rect) const {
    CanvasRect out = rect;
    const bool fromEnd = fillOrigin == FillOrigin::End;
    if (fillMethod == FillMethod::Horizontal) {
        out.width = rect.width * fillAmount_;
        // The right edge stays put: x 10, width 200 and a fill of 0.25 give width 50 and x 160.
        if (fromEnd) out.x = rect.xMax() - out.width;
    } else {
        out.height = rect.height * fillAmount_;
        // Vertical fills start at the bottom; y grows downwards on the canvas.
        if (!fromEnd) out.y = rect.yMax() - out.height;
    }
    return out;
}

}  // namespace engine
