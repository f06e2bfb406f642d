/*
 * Checks how a buffer of commands is matched against a combo table. One function picks the entry
 * to play, another tells whether a longer entry could still follow, and both depend on an entry's
 * sequence being a prefix of the buffer. The tests build small tables whose triggers spell out
 * their own sequence, so a result shows which entry was chosen.
 */
#include "game/input/GameHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/CaseNames.h"

namespace {

using game::Combo;
using game::ComboData;
using game::Command;
using game::GameHelper;
using Seq = std::vector<Command>;
constexpr Command F = Command::Forward, A = Command::Attack, U = Command::Up, K = Command::Kick,
                  I = Command::Idle;

// A table whose entries fire their own sequence's name, with the fallback first.
ComboData Table(const std::vector<Seq>& sequences) {
    ComboData table;
    // None of the buffers below contains Idle, so this entry can't match and is chosen just for
    // being first.
    table.comboDatas.push_back({{I}, "fallback"});
    for (const Seq& s : sequences) {
        std::string name;
        // The numbers are the enum values: Forward is 3 and Attack 4, so {F, A} fires "3.4.".
        for (Command c : s) name += std::to_string(static_cast<int>(c)) + ".";
        table.comboDatas.push_back({s, name});
    }
    return table;
}

struct MatchCase {
    const char* what;
    std::vector<Seq> table;
    Seq buffer;
    std::string fires;
};

class GetComboTest : public ::testing::TestWithParam<MatchCase> {};

// The position in the table decides, not the length: with {F, A} before {F}, the buffer F, A fires
// "3.", as both are prefixes and {F} comes last. A sequence further inside the buffer does not
// count, so F, F, A does not match {F, A}.
TEST_P(GetComboTest, PicksTheLastPrefixInTableOrder) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(GameHelper::GetCombo(c.buffer, Table(c.table)).parameter, c.fires) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetComboTest,
    ::testing::Values(MatchCase{"longer entry after the shorter wins", {{A}, {F, A}}, {F, A}, "3.4."},
                      MatchCase{"only match regardless of order", {{F, A}, {A}}, {F, A}, "3.4."},
                      MatchCase{"extra commands past the prefix are dropped", {{F, A}, {A}}, {A, F}, "4."},
                      MatchCase{"longer after shorter prefix", {{F}, {F, A}}, {F, A}, "3.4."},
                      MatchCase{"shorter after longer is the last prefix", {{F, A}, {F}}, {F, A}, "3."},
                      MatchCase{
                          "nothing matches: the first entry plays", {{F, A}, {U}}, {F, F, A}, "fallback"},
                      MatchCase{"buffer shorter than every entry", {{F, A, K}}, {F, A}, "fallback"},
                      MatchCase{"single command", {{K}, {A}}, {K}, "5."}),
    testnames::IndexAnd([](const MatchCase& c) { return c.what; }));

struct ExtendCase {
    const char* what;
    std::vector<Seq> table;
    Seq buffer;
    bool unextendable;
};

class IsUnextendableTest : public ::testing::TestWithParam<ExtendCase> {};

// Two things must hold: some entry matches the buffer, and no longer entry begins with it. The
// buffer U has nothing to continue it but is still not unextendable, because the fallback is no
// match.
TEST_P(IsUnextendableTest, OnlyAMatchThatNoLongerEntryContinues) {
    const ExtendCase& c = GetParam();
    EXPECT_EQ(GameHelper::IsUnextendable(c.buffer, Table(c.table)), c.unextendable) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsUnextendableTest,
    ::testing::Values(
        ExtendCase{"a single strike nothing continues", {{K}, {F, K}}, {K}, true},
        ExtendCase{"a longer entry continues it", {{A}, {A, A}}, {A}, false},
        ExtendCase{"continued further down the table", {{F}, {K}, {F, A, K}}, {F}, false},
        ExtendCase{"continued by a longer one, not the matched one", {{F, A}, {F, A, A}}, {F, A}, false},
        ExtendCase{"the longest entry matched", {{F, A}, {F, A, A}}, {F, A, A}, true},
        ExtendCase{"extra commands past the longest match", {{F, A}}, {F, A, K}, true},
        ExtendCase{"nothing matches yet", {{F, A}}, {F}, false},
        ExtendCase{"nothing can match", {{F, A}}, {U}, false}),
    testnames::IndexAnd([](const ExtendCase& c) { return c.what; }));

// The buffer comes first and the table's sequence second. A buffer longer than the sequence still
// matches with the sequence's length, while a shorter one gives 0.
TEST(CompareComboTest, LengthOfAMatchingPrefixElseZero) {
    EXPECT_EQ(GameHelper::CompareCombo({F, A, K}, {F, A}), 2);
    EXPECT_EQ(GameHelper::CompareCombo({F, A}, {F, A}), 2);
    EXPECT_EQ(GameHelper::CompareCombo({F}, {F, A}), 0);
    EXPECT_EQ(GameHelper::CompareCombo({A, F}, {F, A}), 0);
    EXPECT_EQ(GameHelper::CompareCombo({F, A}, {}), 0) << "an empty sequence never matches";
}

// Without entries there is no first one to fall back on, so the result carries an empty trigger
// name.
TEST(GetComboEmptyTableTest, GivesNoTriggerInsteadOfFailing) {
    EXPECT_TRUE(GameHelper::GetCombo({F}, ComboData{}).parameter.empty());
}

}  // namespace
