/*
 * Checks that logged text stays short and printable, both in excerpts and in whole lines.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Log;

TEST(LogTest, ExcerptBoundsTheTextAndHidesControlBytes) {
    // The bound counts bytes: the accented letter takes bytes 4 and 5, so a bound of 4 cuts back
    // to 3.
    const struct {
        std::string text;
        size_t bound;
        std::string shown;
    } cases[] = {
        {"short", 80, "short"},
        {std::string(100, 'a'), 10, "aaaaaaaaaa..."},
        {"bell\a escape\x1b[2J tab\t", 80, "bell? escape?[2J tab?"},
        {"caf\xc3\xa9!", 4, "caf..."},  // never half a character
    };
    for (const auto& c : cases) EXPECT_EQ(Log::Excerpt(c.text, c.bound), c.shown) << c.text;
}

TEST(LogTest, EveryLineIsBoundedAndPrintable) {
    Log::SetEcho(false);
    Log::Clear();
    Log::Warning("bad argument '" + std::string(100000, 'x') + "\x1b[31m'");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_LE(Log::Lines()[0].size(), Log::kMaxLineBytes + 20);
    EXPECT_EQ(Log::Lines()[0].find('\x1b'), std::string::npos);
    Log::Clear();
    // Echo is a process-wide setting, so it is turned back on for later tests.
    Log::SetEcho(true);
}

}  // namespace
