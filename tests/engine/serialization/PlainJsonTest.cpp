/*
 * Compares a quick JSON reader for simple texts with nlohmann's general parser, which serves as
 * the reference. Each sample goes through the quick reader, the general parser and the combined
 * Parse, and all that accept it must agree on the value. The quick reader may turn down valid
 * text, but it must then leave its output alone so that the general parser can take over. The same
 * reader is also tried on the shipped JSON files.
 */
#include "engine/serialization/PlainJson.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/serialization/JsonSerializer.h"
#include "support/CaseNames.h"
#include "support/SameJson.h"
#include "support/ShippedAssets.h"

namespace engine::json {
namespace {

using testsupport::SameJson;

struct TextCase {
    const char* name;
    const char* text;
    // False says nothing about validity: an escaped quote is valid JSON and still left to the
    // general parser.
    bool plain;  ///< read by the quick reader; otherwise left to nlohmann's parser
};

class PlainJsonTest : public ::testing::TestWithParam<TextCase> {};

// What the quick reader takes it reads as nlohmann's parser does; what it leaves, valid or not,
// still parses (or fails) through Parse exactly as before.
TEST_P(PlainJsonTest, ReadsWhatItTakesAsTheGeneralParserDoes) {
    const TextCase& c = GetParam();
    // A recognisable starting value, so that a reader which gives up halfway and leaves partial
    // output behind is noticed.
    Json quick = Json("untouched");
    EXPECT_EQ(ParsePlainJson(c.text, quick), c.plain);
    Json general;
    bool valid = true;
    // The general parser reports bad text by throwing, and that outcome is the reference for
    // whether Parse should succeed.
    try {
        general = Json::parse(std::string_view(c.text));
    } catch (const Json::exception&) {
        valid = false;
    }
    if (c.plain) {
        // Text taken by the quick reader never reaches the general parser, so accepting something
        // invalid would let it pass as JSON.
        ASSERT_TRUE(valid);
        EXPECT_TRUE(SameJson(quick, general)) << quick.dump() << " vs " << general.dump();
    } else {
        EXPECT_EQ(quick, Json("untouched")) << "left as it was";
    }
    Json parsed;
    std::string error;
    // Parse has to agree with the reference on both kinds of text, whichever reader ends up doing
    // the work.
    EXPECT_EQ(Parse(c.text, parsed, error), valid);
    if (valid) {
        EXPECT_TRUE(SameJson(parsed, general));
    }
}

// The number cases sit on the edges of what the quick reader takes. 18446744073709551615 is 2^64 -
// 1 and -9223372036854775808 is -2^63, both still 64-bit integers; one step further is left to the
// general parser. So is 1e-310, which lies below the smallest normal double, about 2.2e-308, where
// precision is lost. The names become test names, hence the underscores in place of spaces.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainJsonTest,
    ::testing::Values(
        TextCase{"object", R"( {"b": [1, -2, 3.5, true, false, null], "a": {"": "x"}} )", true},
        TextCase{"repeated_key_keeps_the_last", R"({"a": 1, "a": [2]})", true},
        TextCase{"numbers", "[0, -0, -0.0, 1e5, 1E+2, 2.5e-3, 18446744073709551615, -9223372036854775808]",
                 true},
        TextCase{"integer_past_64_bits", "[18446744073709551616]", false},
        TextCase{"negative_integer_past_64_bits", "[-9223372036854775809]", false},
        TextCase{"real_too_large", "[1e400]", false},
        TextCase{"real_too_small_for_full_precision", "[1e-310]", false},
        TextCase{"escape", R"(["a\"b"])", false}, TextCase{"byte_past_ascii", "[\"\xc3\xa9\"]", false},
        TextCase{"byte_order_mark", "\xef\xbb\xbf{}", false}, TextCase{"leading_zero", "[01]", false},
        TextCase{"bare_minus", "[-]", false}, TextCase{"point_without_digits", "[1.]", false},
        TextCase{"trailing_comma", "[1,]", false}, TextCase{"text_after_the_value", "{} x", false},
        TextCase{"empty", "", false}, TextCase{"control_byte_in_a_string", "[\"a\tb\"]", false},
        TextCase{"unclosed", R"({"a": [1, 2)", false},
        TextCase{"deep",
                 "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                 "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                 "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                 "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
                 "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
                 "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
                 false}),
    testnames::IndexAnd([](const TextCase& c) { return c.name; }));

// Start-up reads every shipped file with the quick reader; a file it left to the general parser
// would still load, only slower, so this is where such a file shows.
TEST(PlainJsonContentTest, EveryShippedJsonFileIsReadQuicklyAndAlike) {
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CLASHBORN_SOURCE_DIR "/assets")) {
        if (entry.path().extension() != ".json") continue;
        const std::string text = testassets::FileBytes(entry.path());
        Json quick;
        ASSERT_TRUE(ParsePlainJson(text, quick)) << entry.path();
        EXPECT_TRUE(SameJson(quick, Json::parse(text))) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 800u);
}

}  // namespace
}  // namespace engine::json
