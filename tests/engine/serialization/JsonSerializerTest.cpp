#include "engine/serialization/JsonSerializer.h"

#include <gtest/gtest.h>

namespace {

enum class Colour { Red = 0, Green = 1, Blue = 7 };

struct Inner {
    int id = 0;
    float rate = 0;
};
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
    ASSERT_TRUE(Deserialize(Serialize(r), back));
    EXPECT_EQ(Serialize(back), Serialize(r));
}

TEST(JsonSerializerTest, StrictReadNamesEveryFaultByPath) {
    engine::json::Json j = engine::json::Json::parse(
        R"({"name":"x","colour":"red","flag":true,"items":[{"id":1,"rate":1},{"id":2.5,"rate":1,"bogus":0}]})");
    Record r;
    engine::json::ReadErrors errors;
    engine::json::ReadStrict(j, r, errors);
    std::vector<std::string> expected = {
        "field 'colour' must be an integer enumeration value",
        "field 'items[1].id' must be an integer in range",
        "field 'items[1].bogus' is not a known field",
        "field 'numbers' is missing",
    };
    EXPECT_EQ(errors.messages, expected);
}

}  // namespace
