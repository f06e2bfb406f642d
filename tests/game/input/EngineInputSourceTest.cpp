/*
 * Sets engine keys, samples them and asks the input source about the letter keys that stand for
 * commands. A key change takes effect with the next sample, so each step of a press is a change, a
 * sample and then the questions.
 */
#include "game/input/EngineInputSource.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/CaseNames.h"

namespace {

struct KeyCase {
    engine::Key key;
    const char* reads;  // the command key it counts as
};

class EngineInputSourceTest : public ::testing::TestWithParam<KeyCase> {
  protected:
    // The engine's key state is shared by the whole process, so it is cleared on both sides of a
    // test to keep a held key out of the next one.
    void SetUp() override { engine::Input::Reset(); }
    void TearDown() override { engine::Input::Reset(); }
};

// The arrows move the fighter as WASD do: pressed, held and let go.
TEST_P(EngineInputSourceTest, AnArrowKeyCountsAsItsLetterKey) {
    const game::EngineInputSource source;
    engine::Input::SetKey(GetParam().key, true);
    engine::Input::Sample();
    EXPECT_TRUE(source.GetKeyDown(GetParam().reads));
    EXPECT_TRUE(source.GetKey(GetParam().reads));
    // A second sample without a change ends the "down" moment, which lasts for one sample, while
    // the key stays held.
    engine::Input::Sample();
    EXPECT_FALSE(source.GetKeyDown(GetParam().reads));
    EXPECT_TRUE(source.GetKey(GetParam().reads)) << "still held";
    engine::Input::SetKey(GetParam().key, false);
    engine::Input::Sample();
    EXPECT_FALSE(source.GetKey(GetParam().reads));
}

// The A and J rows show that the letter keys still count as themselves beside the arrows.
INSTANTIATE_TEST_SUITE_P(Arrows, EngineInputSourceTest,
                         ::testing::Values(KeyCase{engine::Key::Left, "a"}, KeyCase{engine::Key::Right, "d"},
                                           KeyCase{engine::Key::Up, "w"}, KeyCase{engine::Key::Down, "s"},
                                           KeyCase{engine::Key::A, "a"}, KeyCase{engine::Key::J, "j"}),
                         testnames::IndexAnd([](const KeyCase& c) {
                             return std::string("reads ") + c.reads;
                         }));

// Left counts as "a", so neither the attack key nor the opposite direction may react. Without the
// fixture, this test resets the input itself.
TEST(EngineInputSourceKeysTest, AnArrowIsNotAnAttackKey) {
    engine::Input::Reset();
    const game::EngineInputSource source;
    engine::Input::SetKey(engine::Key::Left, true);
    engine::Input::Sample();
    EXPECT_FALSE(source.GetKeyDown("j"));
    EXPECT_FALSE(source.GetKeyDown("d"));
    engine::Input::Reset();
}

}  // namespace
