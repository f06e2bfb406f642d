#pragma once

// Readable, stable names for value-parameterised tests: each case is listed under its index and
// a name made from what the case is, never from the bytes of its value.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace testnames {

/// `text` as part of a test name: letters and digits only, words run together in CamelCase
/// ("boss timed out" -> "BossTimedOut"); a '-' before a digit reads "Minus", a '.' between digits
/// becomes '_' ("-67.4" -> "Minus67_4").
inline std::string Identifier(std::string_view text) {
    std::string out;
    bool wordStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool digitNext = i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (c == '_') {
            out += '_';  // kept: a name part made before, like a number's
            wordStart = true;
        } else if (std::isalnum(c)) {
            out += static_cast<char>(wordStart ? std::toupper(c) : c);
            wordStart = false;
        } else if (c == '-' && digitNext) {
            out += "Minus";
        } else if (c == '.' && digitNext && !out.empty() &&
                   std::isdigit(static_cast<unsigned char>(out.back()))) {
            out += '_';
        } else {
            wordStart = true;
        }
    }
    return out.empty() ? "Case" : out;
}

/// A number as a name part, at most six significant digits (0.25 -> "0_25").
inline std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return Identifier(text);
}

/// A name generator: the case's index, then `describe(case)` made an identifier ("3_BossTimedOut").
/// The index keeps names unique and in table order.
template <class Describe>
auto IndexAnd(Describe describe) {
    return [describe](const auto& info) {
        return std::to_string(info.index) + "_" + Identifier(describe(info.param));
    };
}

}  // namespace testnames
