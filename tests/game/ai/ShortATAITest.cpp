/*
 * Checks that ChangeLevel looks up the band holding a level in the list for the game mode, and
 * takes from it the wait between decisions and the block chance. It also has to restart the
 * running wait counter, so a new level does not inherit what was left of the old one.
 */
#include "game/ai/ShortATAI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/CaseNames.h"

namespace {

using game::GameMode;

struct BandCase {
    GameMode mode;
    int32_t index;
    float wait;
    float block;
};

class ShortATAIBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(ShortATAIBandTest, EachLevelTakesThePaceOfTheBandHoldingIt) {
    // One list for each mode, and in each band the first level it covers, the wait and the block
    // chance. A band reaches up to the start of the next one, and the last has no upper end. The
    // third list is left empty for the boss case.
    const game::AiBandData bands{
        {{0, 1, 0.3f}, {100, 0.8f, 0.4f}, {300, 0.6f, 0.5f}}, {{0, 0.9f, 0.35f}}, {}};
    engine::Scene scene;
    game::ShortATAI& ai = scene.CreateGameObject("Enemy").AddComponent<game::ShortATAI>();
    ai.bands = &bands;
    // A nearly spent counter, different from each expected wait, so the last check fails unless
    // ChangeLevel restarts it.
    ai.timeWaitComboCount = 0.1f;
    ai.ChangeLevel(GetParam().mode, GetParam().index);
    EXPECT_FLOAT_EQ(ai.timeWaitCombo, GetParam().wait);
    EXPECT_FLOAT_EQ(ai.blockChance, GetParam().block);
    EXPECT_FLOAT_EQ(ai.timeWaitComboCount, GetParam().wait)
        << "the wait before the first decision starts afresh";
}

// Campaign 99 and 100 lie on either side of a band start, and 299 is the last level before the
// next. Survival 150 shows that the mode picks the list: in the campaign list the same index would
// give 0.8 and 0.4.
INSTANTIATE_TEST_SUITE_P(Levels, ShortATAIBandTest,
                         ::testing::Values(BandCase{GameMode::Campaign, 0, 1, 0.3f},
                                           BandCase{GameMode::Campaign, 99, 1, 0.3f},
                                           BandCase{GameMode::Campaign, 100, 0.8f, 0.4f},
                                           BandCase{GameMode::Campaign, 299, 0.8f, 0.4f},
                                           BandCase{GameMode::Campaign, 399, 0.6f, 0.5f},
                                           BandCase{GameMode::Survival, 150, 0.9f, 0.35f},
                                           // A mode without bands keeps the design's pace.
                                           BandCase{GameMode::BossMode, 7, 1, 0.3f}),
                         testnames::IndexAnd([](const BandCase& c) {
                             return std::string(c.mode == GameMode::Campaign   ? "campaign"
                                                : c.mode == GameMode::Survival ? "survival"
                                                                               : "boss") +
                                    " level " + std::to_string(c.index);
                         }));

}  // namespace
