/*
 * Checks how JSON content is read field by field, with faults gathered as messages instead of
 * stopping at the first. ReadContent parses a text and hands its root to a callback; a
 * JsonObjectReader there takes the fields and adds faults to a ReadErrors that the callback and
 * ReadContent share. ReadContent then puts the kind and file before each message and logs it. The
 * paths that locate a fault, such as states[2].name, are tested by themselves at the end.
 */
#include "engine/animation/JsonObjectReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

using json::Json;

class JsonObjectReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    // The echo setting belongs to the whole log, not to this fixture, so it is put back for the
    // tests that follow.
    void TearDown() override { Log::SetEcho(true); }
};

struct Named {
    std::string name;
};

struct NameCase {
    const char* object;
    // An empty text reserves nothing: the name "*" is refused only in the cases that give "*"
    // here.
    const char* reserved;
    const char* fault;  ///< empty: the name is sound
};

class JsonObjectReaderNameTest : public JsonObjectReaderTest,
                                 public ::testing::WithParamInterface<NameCase> {};

TEST_P(JsonObjectReaderNameTest, UniqueNameRefusesEmptyReservedAndRepeatedNames) {
    const std::vector<Named> earlier = {{"idle"}, {"walk"}};
    json::ReadErrors errors;
    std::string name;
    bool sound = false;
    const Json object = Json::parse(GetParam().object);
    {
        // The reader's life ends with this block, before the errors are examined, since a reader
        // reports unknown fields when it is destroyed.
        const json::JsonPath root, states = root.Member("states");
        // Index 2 fits the two earlier names and shows up in the expected text, 'states[2].name'.
        JsonObjectReader reader(object, states.Element(2), errors);
        sound = reader.UniqueName(earlier, name, GetParam().reserved);
    }
    const std::string fault = GetParam().fault;
    EXPECT_EQ(sound, fault.empty());
    if (fault.empty()) {
        EXPECT_TRUE(errors.Ok()) << errors.messages[0];
    } else {
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_EQ(errors.messages[0], "field 'states[2].name' " + fault);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, JsonObjectReaderNameTest,
                         ::testing::Values(NameCase{R"({"name": "attack"})", "", ""},
                                           NameCase{R"({"name": "attack"})", "*", ""},
                                           NameCase{R"({"name": ""})", "", "must not be empty"},
                                           NameCase{R"({"name": ""})", "*", "must not be empty or \"*\""},
                                           NameCase{R"({"name": "*"})", "*", "must not be empty or \"*\""},
                                           NameCase{R"({"name": "*"})", "", ""},
                                           NameCase{R"({"name": "walk"})", "*", "repeats the name 'walk'"},
                                           NameCase{R"({})", "", "is missing"}),
                         testnames::IndexAnd([](const NameCase& c) {
                             // A sound case has an empty fault, so a word stands in to keep the
                             // test's name readable.
                             return std::string(*c.fault ? c.fault : "sound") +
                                    (*c.reserved ? " reserved" : "");
                         }));

TEST_F(JsonObjectReaderTest, ReadContentHandsTheRootOverAndClearsTheLinesWhenSound) {
    json::ReadErrors faults;
    // Starts with a stale line, to show that a sound load empties the list instead of leaving it
    // alone.
    std::vector<std::string> lines = {"left from an earlier load"};
    int value = 0;
    EXPECT_TRUE(ReadContent(R"({"value": 4})", "skeleton", "a.json", faults,
                            [&](const Json& root) {
                                JsonObjectReader reader(root, json::JsonPath(), faults);
                                reader.Required("value", value);
                            },
                            &lines));
    EXPECT_EQ(value, 4);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(JsonObjectReaderTest, ReadContentLogsEveryFaultWithKindAndFile) {
    json::ReadErrors faults;
    std::vector<std::string> lines;
    // Two faults of different kinds: "four" is no integer, and "extra" is never asked for. The
    // second can be known only when the reader is done, so both appear, in that order.
    EXPECT_FALSE(ReadContent(R"({"value": "four", "extra": 1})", "state machine", "machines/a.json", faults,
                             [&](const Json& root) {
                                 int value = 0;
                                 JsonObjectReader reader(root, json::JsonPath(), faults);
                                 reader.Required("value", value);
                             },
                             &lines));
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 looks only at the start of the line, so this tests the prefix and
    // leaves the rest of the wording open.
    EXPECT_EQ(lines[0].rfind("state machine machines/a.json: field 'value' ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "state machine machines/a.json: field 'extra' is not a known field");
    ASSERT_EQ(Log::Lines().size(), 2u);
    // The log puts "error: " before the text; the lines handed back go without it.
    EXPECT_EQ(Log::Lines()[1], "error: " + lines[1]);
}

TEST_F(JsonObjectReaderTest, ReadContentReportsTextThatDoesNotParseWithoutReading) {
    json::ReadErrors faults;
    bool read = false;
    // The text breaks off after the colon, so there is no root to hand over and the callback must
    // not run. The list of lines is optional: with null, the fault still reaches the log.
    EXPECT_FALSE(ReadContent(
        "{\"value\": ", "skeleton", "b.json", faults, [&](const Json&) { read = true; }, nullptr));
    EXPECT_FALSE(read);
    ASSERT_EQ(Log::Lines().size(), 1u);
    // The root's path has no text of its own, so a message about it says '(root)'.
    EXPECT_EQ(Log::Lines()[0].rfind("error: skeleton b.json: field '(root)' ", 0), 0u) << Log::Lines()[0];
}

TEST(JsonContentText, PathsAndNamesForMessages) {
    const json::JsonPath root;
    const json::JsonPath states = root.Member("states"), third = states.Element(3);
    EXPECT_EQ(root.Text(), "");
    EXPECT_EQ(third.Text(), "states[3]");
    EXPECT_EQ(third.Member("transitions").Element(0).Member("to").Text(), "states[3].transitions[0].to");
    EXPECT_EQ(root.Element(0).Element(1).Text(), "[0][1]");
    EXPECT_EQ(third.Member("").Text(), "states[3].") << "an empty member name is a member, not an element";
    EXPECT_EQ(QuotedName("idle"), "'idle'");
}

// A value read at a path that is never written unless the value is refused: the messages are the
// strict reader's own, elements of a list of numbers included.
TEST(JsonContentText, ReadingAtAPathReportsAsTheStrictReaderDoes) {
    const json::JsonPath root, keys = root.Member("keys");
    struct Case {
        const char* value;
        bool sound;
    };
    // The second list has two bad elements, at 1 and 3, so the order and number of messages are
    // compared as well. 1e39 is valid JSON but beyond the largest float, about 3.4e38.
    for (const Case c : {Case{"[1, 2.5, -3]", true}, Case{"[1, \"two\", 3, null]", false}, Case{"7", false},
                         Case{"[1e39]", false}}) {
        const Json value = Json::parse(c.value);
        json::ReadErrors atPath, strict;
        std::vector<float> read, expected;
        EXPECT_EQ(json::ReadStrictAt(value, read, atPath, keys), c.sound) << c.value;
        json::ReadStrict(value, expected, strict, "keys");
        EXPECT_EQ(atPath.messages, strict.messages) << c.value;
        // After a refusal only the messages are compared, not what the vectors hold.
        if (c.sound) {
            EXPECT_EQ(read, expected) << c.value;
        }
    }
}

}  // namespace
}  // namespace engine
