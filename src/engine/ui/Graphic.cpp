#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// A channel that is not finite refuses the whole colour.
bool Refused(const Graphic& graphic, float channel) {
    if (std::isfinite(channel)) return false;
    Log::Warning("widget '" + graphic.gameObject().name() + "': colour with a non-finite channel refused");
    return true;
}

}  // namespace

void Graphic::SetColour(UiColour colour) {
    for (float channel : {colour.r, colour.g, colour.b, colour.a})
        if (Refused(*this, channel)) return;
    colour_ = {std::clamp(colour.r, 0.0f, 1.0f), std::clamp(colour.g, 0.0f, 1.0f),
               std::clamp(colour.b, 0.0f, 1.0f), std::clamp(colour.a, 0.0f, 1.0f)};
}

void Graphic::SetAlpha(float alpha) {
    // The other channels are clamped and finite already; clips fade labels with this every frame.
    if (!Refused(*this, alpha)) colour_.a = std::clamp(alpha, 0.0f, 1.0f);
}

Graphic* Graphic::Of(Component& component) {
    // A few dozen component types at most, kept in a table looked up by the type's address. A
    // type seen under two type_info objects is merely kept twice; with the table full, the cast
    // answers alone.
    struct Seen {
        const std::type_info* type = nullptr;
        bool isGraphic = false;
    };
    constexpr std::size_t kSlots = 128;
    static std::array<Seen, kSlots> seen;
    const std::type_info* type = &typeid(component);
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
    for (std::size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) % kSlots) {
        Seen& entry = seen[slot];
        if (entry.type == type) return entry.isGraphic ? static_cast<Graphic*>(&component) : nullptr;
        if (entry.type != nullptr) continue;
        Graphic* graphic = dynamic_cast<Graphic*>(&component);
        entry = {type, graphic != nullptr};
        return graphic;
    }
    return dynamic_cast<Graphic*>(&component);
}

}  // namespace engine
