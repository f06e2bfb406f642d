#pragma once

// Colours for drawing. The pixel colour type is the skeleton's `Rgba` (8 bits a channel), so a
// fighter's shapes go to the renderer as they are; these helpers make and shade them.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/animation/SkeletonData.h"

namespace engine {

/// An opaque colour from 0xRRGGBB, with optional alpha (255 opaque).
constexpr Rgba Hex(std::uint32_t rrggbb, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
            static_cast<std::uint8_t>(rrggbb), alpha};
}

/// A colour from channels in 0..1 (clamped), as widgets store them.
constexpr Rgba FromUnit(float r, float g, float b, float a = 1) {
    auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {channel(r), channel(g), channel(b), channel(a)};
}

/// Each channel of `c` times the matching channel of `tint` (white leaves `c` as it is).
constexpr Rgba Tinted(Rgba c, Rgba tint) {
    auto mul = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, tint.a)};
}

/// `c` with its colour channels scaled by `factor` (below 1 darker, above 1 lighter), alpha kept.
constexpr Rgba Shaded(Rgba c, float factor) {
    auto scale = [factor](std::uint8_t x) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(x) * factor, 0.0f, 255.0f));
    };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

/// Reads "#RRGGBB" or "#RRGGBBAA" (either case) into `out`; false, leaving `out` alone, otherwise.
bool ParseHexColour(const std::string& text, Rgba& out);
/// "#RRGGBB", or "#RRGGBBAA" when not opaque (upper case).
std::string HexColourText(Rgba colour);

/// The dark outline colour of the game's flat art.
inline constexpr Rgba kOutlineColour = Hex(0x16141c);

}  // namespace engine
