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
    void TearDown() override { Log::SetEcho(true); }
};

struct Named {
    std::string name;
};

struct NameCase {
    const char* object;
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
        JsonObjectReader reader(object, "states[2]", errors);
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
                             return std::string(*c.fault ? c.fault : "sound") +
                                    (*c.reserved ? " reserved" : "");
                         }));

TEST_F(JsonObjectReaderTest, ReadContentHandsTheRootOverAndClearsTheLinesWhenSound) {
    json::ReadErrors faults;
    std::vector<std::string> lines = {"left from an earlier load"};
    int value = 0;
    EXPECT_TRUE(ReadContent(R"({"value": 4})", "skeleton", "a.json", faults,
                            [&](const Json& root) {
                                JsonObjectReader reader(root, "", faults);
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
    EXPECT_FALSE(ReadContent(R"({"value": "four", "extra": 1})", "state machine", "machines/a.json", faults,
                             [&](const Json& root) {
                                 int value = 0;
                                 JsonObjectReader reader(root, "", faults);
                                 reader.Required("value", value);
                             },
                             &lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("state machine machines/a.json: field 'value' ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "state machine machines/a.json: field 'extra' is not a known field");
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(Log::Lines()[1], "error: " + lines[1]);
}

TEST_F(JsonObjectReaderTest, ReadContentReportsTextThatDoesNotParseWithoutReading) {
    json::ReadErrors faults;
    bool read = false;
    EXPECT_FALSE(ReadContent(
        "{\"value\": ", "skeleton", "b.json", faults, [&](const Json&) { read = true; }, nullptr));
    EXPECT_FALSE(read);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].rfind("error: skeleton b.json: field '(root)' ", 0), 0u) << Log::Lines()[0];
}

TEST(JsonContentText, PathsAndNamesForMessages) {
    EXPECT_EQ(IndexedPath("states", 3), "states[3]");
    EXPECT_EQ(IndexedPath("", 0), "[0]");
    EXPECT_EQ(QuotedName("idle"), "'idle'");
}

}  // namespace
}  // namespace engine
