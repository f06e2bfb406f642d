/*
 * Turns a moment into the fixed store pattern and parses stored date texts back. Read normalises
 * the separators in its own copy, then one Cursor moves over it: ReadDate, then ReadTime if spaces
 * and more text follow. Each step advances the shared position, so their order is the grammar.
 * Whatever is left over, or a moment that fails IsValid, makes the result empty.
 */
#include "game/progress/DateText.h"

#include <cctype>
#include <cstdio>

namespace game {

namespace {

// A left-to-right reader over the normalised text.
struct Cursor {
    std::string_view text;
    size_t at = 0;

    bool AtEnd() const { return at >= text.size(); }
    bool Take(char c) {
        if (AtEnd() || text[at] != c) return false;
        ++at;
        return true;
    }
    bool SkipSpaces() {
        const size_t start = at;
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        return at > start;
    }
    /// An unsigned number of 1 to `maxDigits` digits; `digits` tells how many were read.
    bool Number(int& out, size_t maxDigits, size_t& digits) {
        out = 0;
        digits = 0;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(text[at])) && digits < maxDigits) {
            out = out * 10 + (text[at] - '0');
            ++at;
            ++digits;
        }
        // A further digit after the limit is a failure, not the start of the next part: "12345"
        // with a limit of 4 is refused.
        return digits > 0 && (AtEnd() || !std::isdigit(static_cast<unsigned char>(text[at])));
    }
    bool Number(int& out, size_t maxDigits) {
        size_t digits = 0;
        return Number(out, maxDigits, digits);
    }
    /// "AM" or "PM" in any case; sets `pm`.
    bool Meridiem(bool& pm) {
        if (text.size() - at < 2) return false;
        const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
        const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 1])));
        if ((first != 'A' && first != 'P') || second != 'M') return false;
        pm = first == 'P';
        at += 2;
        return true;
    }
};

bool ReadDate(Cursor& c, engine::DateTime& out) {
    int first = 0, second = 0, third = 0;
    size_t firstDigits = 0, thirdDigits = 0;
    if (!c.Number(first, 4, firstDigits) || !c.Take('/') || !c.Number(second, 2) || !c.Take('/') ||
        !c.Number(third, 4, thirdDigits))
        return false;
    // Four leading digits mean year first, as in "2024/6/15"; otherwise the order is month, day,
    // year and the year needs four digits, so "6/15/24" fails.
    if (firstDigits == 4) {
        out.year = first;
        out.month = second;
        out.day = third;
        return thirdDigits <= 2;
    }
    out.month = first;
    out.day = second;
    out.year = third;
    return firstDigits <= 2 && thirdDigits == 4;
}

bool ReadTime(Cursor& c, engine::DateTime& out) {
    if (!c.Number(out.hour, 2) || !c.Take(':') || !c.Number(out.minute, 2)) return false;
    if (c.Take(':') && !c.Number(out.second, 2)) return false;
    const size_t beforeSpace = c.at;
    c.SkipSpaces();
    bool pm = false;
    if (!c.Meridiem(pm)) {
        // Without a meridiem the skipped spaces are given back, and the hour stays as read on the
        // 24-hour clock.
        c.at = beforeSpace;
        return true;
    }
    if (out.hour < 1 || out.hour > 12) return false;
    // The remainder makes 12 AM hour 0 and 12 PM hour 12; 3 PM becomes 15.
    out.hour = out.hour % 12 + (pm ? 12 : 0);
    return true;
}

}  // namespace

std::string DateText::Write(const engine::DateTime& moment) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", moment.month, moment.day, moment.year,
                  moment.hour, moment.minute, moment.second);
    return text;
}

std::optional<engine::DateTime> DateText::Read(std::string_view text) {
    std::string normal(text);
    for (char& ch : normal) {
        if (ch == '-') ch = '/';
        if (ch == '_') ch = ':';
    }
    // The cursor views this local copy, which must outlive it.
    Cursor c{normal};
    c.SkipSpaces();
    engine::DateTime moment;
    if (!ReadDate(c, moment)) return std::nullopt;
    if (c.SkipSpaces() && !c.AtEnd() && !ReadTime(c, moment)) return std::nullopt;
    c.SkipSpaces();
    if (!c.AtEnd() || !moment.IsValid()) return std::nullopt;
    return moment;
}

}  // namespace game
