/*
 * Checks the text form of dates: writing gives one zero-padded, month-first, 24-hour form, while
 * reading also takes looser ones and answers with an empty optional for the rest.
 */
#include "game/progress/DateText.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using game::DateText;

TEST(DateTextTest, WritesOneFixedPattern) {
    EXPECT_EQ(DateText::Write({2024, 6, 5, 7, 4, 3}), "06/05/2024 07:04:03");
    EXPECT_EQ(DateText::Write({2031, 12, 31, 23, 59, 59}), "12/31/2031 23:59:59");
}

// With AM or PM the hour is on a 12-hour clock: 7 PM reads as 19, 12:30 am as 0:30, and 12:30 PM
// stays 12:30. Time parts left out read as zero.
TEST(DateTextTest, ReadsWhatItWritesAndOlderForms) {
    const struct {
        const char* text;
        DateTime moment;
    } cases[] = {
        {"06/05/2024 07:04:03", {2024, 6, 5, 7, 4, 3}},     {"06-05-2024 07_04_03", {2024, 6, 5, 7, 4, 3}},
        {"6/5/2024 7:04:03", {2024, 6, 5, 7, 4, 3}},        {"6/5/2024 7:04:03 PM", {2024, 6, 5, 19, 4, 3}},
        {"6/5/2024 12:30:00 am", {2024, 6, 5, 0, 30, 0}},   {"6/5/2024 12:30:00 PM", {2024, 6, 5, 12, 30, 0}},
        {"2024-06-05 07_04", {2024, 6, 5, 7, 4, 0}},        {"02/29/2024", {2024, 2, 29, 0, 0, 0}},
        {"  06/05/2024 07:04:03  ", {2024, 6, 5, 7, 4, 3}},
    };
    for (const auto& c : cases) {
        auto read = DateText::Read(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(*read, c.moment) << c.text;
    }
    const DateTime moment{2025, 1, 9, 0, 0, 1};
    EXPECT_EQ(DateText::Read(DateText::Write(moment)), moment);
}

// Shape alone is not enough: 02/30/2023 names no day, hour 13 cannot carry PM, and text left over
// after a valid date spoils it.
TEST(DateTextTest, RefusesTextsThatAreNoDate) {
    for (const char* text :
         {"", "000", "None", "13/01/2024 10:00:00", "02/30/2023 10:00:00", "06/05/24 10:00:00",
          "06/05/2024 24:00:00", "06/05/2024 10:61:00", "06/05/2024 13:00:00 PM", "06/05/2024 10:00:00 XM",
          "06/05/2024x", "06/05/2024 10:00:00 extra", "1/2/3/2024"})
        EXPECT_FALSE(DateText::Read(text).has_value()) << text;
}

}  // namespace
