/*
 * Checks how plain structs are written to JSON and read back, with a VisitFields function per
 * struct as the only description of its fields. The lenient reader fills what it finds and answers
 * yes or no, while the strict one collects a message for each fault, with the path to the field.
 * Parse, the step that turns text into a JSON value, is checked for reporting bad input through
 * its error string.
 */
#include "engine/serialization/JsonSerializer.h"

#include <gtest/gtest.h>

namespace {

// The gap before 7 shows that the enumerator's value is written, not its position in the list.
enum class Colour { Red = 0, Green = 1, Blue = 7 };

struct Inner {
    int id = 0;
    float rate = 0;
};
// Found through the struct's type and used for both writing and reading. The strings are the JSON
// keys, and the order of the calls is the order of the output.
template <class V>
void VisitFields(Inner& r, V& v) {
    v("id", r.id);
    v("rate", r.rate);
}

struct Record {
    std::string name;
    Colour colour = Colour::Red;
    bool flag = false;
    std::vector<Inner> items;
    std::vector<int> numbers;
};
template <class V>
void VisitFields(Record& r, V& v) {
    v("name", r.name);
    v("colour", r.colour);
    v("flag", r.flag);
    v("items", r.items);
    v("numbers", r.numbers);
}

using engine::json::Deserialize;
using engine::json::Serialize;

TEST(JsonSerializerTest, WritesCompactInDeclarationOrderWithEnumsAsIntegers) {
    Record r{"zed", Colour::Blue, true, {{3, 0.1f}}, {5, 6}};
    EXPECT_EQ(Serialize(r),
              R"({"name":"zed","colour":7,"flag":true,"items":[{"id":3,"rate":0.1}],"numbers":[5,6]})");
}

TEST(JsonSerializerTest, LenientReadFillsFoundFieldsAndIgnoresUnknown) {
    Record r;
    r.name = "kept";
    // The text has no "name", so the value set beforehand stays, and "extra" is skipped. The new
    // item lacks "rate" and keeps the struct's default of 0.
    ASSERT_TRUE(Deserialize(R"({"colour":1,"extra":{"x":1},"items":[{"id":9}]})", r));
    EXPECT_EQ(r.name, "kept");
    EXPECT_EQ(r.colour, Colour::Green);
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_EQ(r.items[0].id, 9);
    EXPECT_EQ(r.items[0].rate, 0.f);
}

TEST(JsonSerializerTest, LenientReadRefusesWrongTypesAndBrokenText) {
    Record r;
    EXPECT_FALSE(Deserialize(R"({"name":5})", r));
    EXPECT_EQ(r.name, "");
    EXPECT_FALSE(Deserialize(R"({"name":)", r));
    EXPECT_FALSE(Deserialize(R"([1,2])", r));
}

TEST(JsonSerializerTest, RoundTripKeepsValues) {
    Record r{"a", Colour::Green, true, {{1, 2.5f}, {2, -0.3f}}, {}};
    Record back;
    // The written texts are compared instead of the structs, which have no equality operator.
    ASSERT_TRUE(Deserialize(Serialize(r), back));
    EXPECT_EQ(Serialize(back), Serialize(r));
}

TEST(JsonSerializerTest, StrictReadNamesEveryFaultByPath) {
    engine::json::Json j = engine::json::Json::parse(
        R"({"name":"x","colour":"red","flag":true,"items":[{"id":1,"rate":1},{"id":2.5,"rate":1,"bogus":0}]})");
    Record r;
    engine::json::ReadErrors errors;
    engine::json::ReadStrict(j, r, errors);
    // Reading goes on after a fault, so one pass reports all four in the order met. The first item
    // is accepted although its rate is the integer 1, since an integer is a valid number for a
    // float field.
    std::vector<std::string> expected = {
        "field 'colour' must be an integer enumeration value",
        "field 'items[1].id' must be an integer in range",
        "field 'items[1].bogus' is not a known field",
        "field 'numbers' is missing",
    };
    EXPECT_EQ(errors.messages, expected);
}

// Numbers a field cannot hold are refused by name, never wrapped or cut.
TEST(JsonSerializerTest, StrictReadRefusesNumbersBeyondTheFieldsType) {
    // The first case holds the largest 32-bit int and a rate just below the largest float, about
    // 3.403e38; the next two lie one step outside the int range. The two longest ids are 2^64 - 1
    // and 2^63, which could turn into small or negative numbers if cut down to an int. The rate
    // -1e300 fits a double but not a float.
    const struct {
        const char* text;
        const char* fault;  // empty: read
    } cases[] = {
        {R"({"id":2147483647,"rate":3.4e38})", ""},
        {R"({"id":2147483648,"rate":0})", "field 'id' must be an integer in range"},
        {R"({"id":-2147483649,"rate":0})", "field 'id' must be an integer in range"},
        {R"({"id":18446744073709551615,"rate":0})", "field 'id' must be an integer in range"},
        {R"({"id":9223372036854775808,"rate":0})", "field 'id' must be an integer in range"},
        {R"({"id":1,"rate":3.5e38})", "field 'rate' must be a finite number"},
        {R"({"id":1,"rate":-1e300})", "field 'rate' must be a finite number"},
    };
    for (const auto& c : cases) {
        engine::json::Json j;
        std::string error;
        ASSERT_TRUE(engine::json::Parse(c.text, j, error)) << c.text;
        Inner inner;
        engine::json::ReadErrors errors;
        engine::json::ReadStrict(j, inner, errors);
        if (*c.fault == '\0')
            EXPECT_TRUE(errors.Ok()) << c.text;
        else
            EXPECT_EQ(errors.messages, std::vector<std::string>{c.fault}) << c.text;
    }
}

// A number past a double's range is a parse fault, not an exception out of the reader.
TEST(JsonSerializerTest, ParseReportsOverflowingNumbersAndBoundsTheExcerpt) {
    engine::json::Json j;
    std::string error;
    EXPECT_FALSE(engine::json::Parse(R"({"rate":1e400})", j, error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    EXPECT_NE(error.find("1e400"), std::string::npos) << error;

    // The string is never closed, so parsing fails after 100000 characters. The message has to
    // stay short, and the escape character at the end must not get into it, where it could steer a
    // terminal that prints it.
    const std::string huge = "{\"" + std::string(100000, 'x') + "\x1b[2J";
    EXPECT_FALSE(engine::json::Parse(huge, j, error));
    EXPECT_LT(error.size(), 300u);
    EXPECT_EQ(error.find('\x1b'), std::string::npos);
}

}  // namespace
