/*
 * Checks a state machine's data in two stages. Load reads the text, turns state and parameter
 * names into indices, and refuses the whole machine when a name, type or value does not fit.
 * Validate comes later and needs a skeleton, because Load has none to look animations up in: a
 * machine naming a missing animation loads well and is reported only then. The broken cases each
 * change one value of the shared sample and check the first message.
 */
#include "engine/animation/StateMachineAsset.h"

#include <gtest/gtest.h>

#include "engine/animation/SampleContent.h"
#include "engine/core/Log.h"
#include "engine/serialization/JsonSerializer.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

using json::Json;

class StateMachineAssetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Keeps the expected error lines off the test output; Clear then drops lines of earlier
        // tests that Log::Contains might otherwise find.
        Log::SetEcho(false);
        Log::Clear();
    }
};

TEST_F(StateMachineAssetTest, LoadsParametersStatesAndTransitions) {
    auto asset = test::SampleStateMachine();
    ASSERT_NE(asset, nullptr);
    // defaultState is an index into states, not a name.
    EXPECT_EQ(asset->states[static_cast<size_t>(asset->defaultState)].name, "idle");
    const StateMachineState& attack = asset->states[static_cast<size_t>(asset->FindState("attack"))];
    EXPECT_EQ(attack.animation, "swing");
    EXPECT_EQ(attack.speed, 2.f);
    // "attack" does not mention "loop", so leaving it out means false.
    EXPECT_FALSE(attack.loop);
    // "*" is stored as -1, which is no state's index and stands for any state.
    EXPECT_EQ(asset->transitions[0].from, -1);
    EXPECT_EQ(asset->transitions[0].trigger, asset->FindParameter("IsGetHit"));
    // Transition 3 is jump to fall, whose one condition is on IsFall.
    ASSERT_EQ(asset->transitions[3].conditions.size(), 1u);
    EXPECT_EQ(asset->transitions[3].conditions[0].parameter, asset->FindParameter("IsFall"));
    EXPECT_TRUE(asset->transitions[5].exitTime);
}

// The pointer says which sample value to replace, value is the new JSON, and fault is a fragment
// the first message must contain. The unnamed namespace keeps this type apart from the one of the
// same name in the skeleton tests.
struct BrokenCase {
    const char* pointer;
    const char* value;
    const char* fault;
};

class StateMachineAssetBrokenTest : public StateMachineAssetTest,
                                    public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(StateMachineAssetBrokenTest, RefusesWithFileAndName) {
    Json sample = Json::parse(test::kSampleStateMachine);
    sample[Json::json_pointer(GetParam().pointer)] = Json::parse(GetParam().value);
    std::vector<std::string> errors;
    EXPECT_EQ(StateMachineAsset::Load(sample.dump(), "machines/blade.json", &errors), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("machines/blade.json"), std::string::npos) << errors[0];
    // Only the first message is compared, since one change can cause more: renaming state 1 also
    // leaves transitions that name "attack" without a target.
    EXPECT_NE(errors[0].find(GetParam().fault), std::string::npos) << errors[0];
}

// Some cases use names that exist but have the wrong kind: IsFall is a bool and so cannot be a
// trigger, and IsIdle the reverse. Turning off exitTime on transition 5 removes its only reason to
// fire, and "*" is refused as a state name because "from" uses it for any state.
INSTANTIATE_TEST_SUITE_P(
    Faults, StateMachineAssetBrokenTest,
    ::testing::Values(
        BrokenCase{"/transitions/1/to", R"("uppercut")",
                   "field 'transitions[1].to' names unknown state 'uppercut'"},
        BrokenCase{"/transitions/1/from", R"("walk")",
                   "field 'transitions[1].from' names unknown state 'walk'"},
        BrokenCase{"/transitions/1/trigger", R"("Punch")",
                   "field 'transitions[1].trigger' names unknown parameter 'Punch'"},
        BrokenCase{"/transitions/1/trigger", R"("IsFall")",
                   "names parameter 'IsFall', which is not a trigger"},
        BrokenCase{"/transitions/3/conditions/0/bool", R"("IsIdle")",
                   "names parameter 'IsIdle', which is not a bool"},
        BrokenCase{"/transitions/5/exitTime", "false",
                   "field 'transitions[5]' needs a trigger, conditions or exitTime"},
        BrokenCase{"/defaultState", R"("sleep")", "field 'defaultState' names unknown state 'sleep'"},
        BrokenCase{"/states/1/name", R"("idle")", "field 'states[1].name' repeats the name 'idle'"},
        BrokenCase{"/states/1/name", R"("*")", "must not be empty or \"*\""},
        BrokenCase{"/states/1/speed", "-1", "field 'states[1].speed' must be within 0 to 100"},
        BrokenCase{"/parameters/0/type", R"("float")",
                   "field 'parameters[0].type' must be \"trigger\" or \"bool\""},
        BrokenCase{"/states/0/blend", "0.2", "field 'states[0].blend' is not a known field"}),
    testnames::IndexAnd([](const BrokenCase& c) { return c.pointer; }));

TEST_F(StateMachineAssetTest, RefusesAMachineWithoutStates) {
    Json sample = Json::parse(test::kSampleStateMachine);
    sample["states"] = Json::array();
    // The transitions go too, because they name states that no longer exist and would bring errors
    // of their own. What is left is the default state "idle", and the test expects exactly that
    // one error.
    sample["transitions"] = Json::array();
    std::vector<std::string> errors;
    EXPECT_EQ(StateMachineAsset::Load(sample.dump(), "machines/empty.json", &errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "state machine machines/empty.json: field 'defaultState' names unknown state 'idle'");
}

TEST_F(StateMachineAssetTest, ValidateNamesEveryStateWhoseAnimationTheSkeletonLacks) {
    Json sample = Json::parse(test::kSampleStateMachine);
    // States 1 and 4 are "attack" and "hit". Load accepts both made-up animation names.
    sample["states"][1]["animation"] = "blade_normal";
    sample["states"][4]["animation"] = "blade_hit";
    auto asset = StateMachineAsset::Load(sample.dump(), "machines/blade.json");
    ASSERT_NE(asset, nullptr);
    auto skeleton = test::SampleSkeleton();
    const std::vector<std::string> problems = asset->Validate(*skeleton);
    // Problems come in the order of the states, one for each, so the first is about "attack" and
    // the second about "hit".
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("machines/blade.json: state 'attack' names animation 'blade_normal'"),
              std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("'blade_hit', which skeleton sample.skeleton.json does not have"),
              std::string::npos)
        << problems[1];
    EXPECT_TRUE(Log::Contains("state 'hit' names animation 'blade_hit'"));
    // The unchanged sample is the counter-check: its states use only "loop", "swing" and "curves",
    // which the skeleton has.
    EXPECT_TRUE(test::SampleStateMachine()->Validate(*skeleton).empty());
}

}  // namespace
}  // namespace engine
