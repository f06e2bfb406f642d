#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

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

Graphic* Graphic::Of(Component& component) {
    // A few dozen component types at most; a type seen under two type_info objects is merely
    // kept twice.
    static std::vector<std::pair<const std::type_info*, bool>> seen;
    const std::type_info* type = &typeid(component);
    for (const auto& [known, isGraphic] : seen)
        if (known == type) return isGraphic ? static_cast<Graphic*>(&component) : nullptr;
    Graphic* graphic = dynamic_cast<Graphic*>(&component);
    seen.emplace_back(type, graphic != nullptr);
    return graphic;
}

void Graphic::SetAlpha(float alpha) {
    UiColour c = colour_;
    c.a = alpha;
    SetColour(c);
}

}  // namespace engine
