/*
 * Converts colours to and from hex text; an opaque colour is written without its alpha pair, which
 * the parser then fills in as 255.
 */
#include "engine/render/Colour.h"

#include <cstdio>

namespace engine {

bool ParseHexColour(const std::string& text, Rgba& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Pair c sits at text[1 + 2c] and the next character. In "#16141C", c = 1 reads "14" as 1 * 16
    // + 4 = 20, and the loop ends after c = 2.
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        int value = 0;
        for (size_t k = 1 + c * 2; k < 3 + c * 2; ++k) {
            const char ch = text[k];
            const int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                       : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        channels[c] = static_cast<std::uint8_t>(value);
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string HexColourText(Rgba colour) {
    // Room for the longest form, nine characters, and the closing zero.
    char text[10];
    if (colour.a == 255)
        std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", colour.r, colour.g, colour.b, colour.a);
    return text;
}

}  // namespace engine
