#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Graphic::SetColour(UiColour colour) {
    for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
        if (!std::isfinite(channel)) {
            Log::Warning("widget '" + gameObject().name() + "': colour with a non-finite channel refused");
            return;
        }
    }
    colour_ = {std::clamp(colour.r, 0.0f, 1.0f), std::clamp(colour.g, 0.0f, 1.0f),
               std::clamp(colour.b, 0.0f, 1.0f), std::clamp(colour.a, 0.0f, 1.0f)};
}

void Graphic::SetAlpha(float alpha) {
    UiColour c = colour_;
    c.a = alpha;
    SetColour(c);
}

}  // namespace engine
