// What every hazard obeys: a paused fight freezes it, a decided round takes no more hazard damage,
// and a stopped environment hurts nobody.

#include <gtest/gtest.h>

#include "game/hazards/HazardArena.h"
#include "game/hazards/LaserController.h"

namespace hazard_test {
namespace {

struct Setting {
    const char* name;
    float x;
    float width;
};

// Where a player is hit within 12 s by each environment that hurts.
const Setting kHurting[] = {{"E1", 7.6f, 0.8f}, {"E2", 0, 16},   {"E3", 0, 16},
                            {"E4", 3, 0.8f},    {"E5", 0, 0.8f}, {"E9", 0, 0.8f}};

class EveryHazard : public HazardArena, public ::testing::WithParamInterface<Setting> {
  protected:
    void Start() {
        Widen(GetParam().width);
        director->SetEnvironment(GetParam().name, 1);
        Place(GetParam().x);
    }
};

TEST_P(EveryHazard, HurtsWhenLeftAlone) {
    Start();
    Run(12);
    EXPECT_GT(Lost(), 0);
}

TEST_P(EveryHazard, DoesNothingWhilePaused) {
    Start();
    engine::Time::SetTimeScale(0);
    Run(12);
    EXPECT_EQ(Lost(), 0);
    const engine::Vector2 held = director->curObj->position();
    Run(1);
    EXPECT_EQ(director->curObj->position(), held);
}

TEST_P(EveryHazard, HitsNobodyAfterTheRoundIsDecided) {
    Start();
    director->SetFightActive(false);
    Run(12);
    EXPECT_EQ(Lost(), 0);
}

TEST_P(EveryHazard, HitsNobodyOnceStopped) {
    Start();
    director->StopEnvironment();
    Run(12);
    EXPECT_EQ(Lost(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, EveryHazard, ::testing::ValuesIn(kHurting),
                         [](const ::testing::TestParamInfo<Setting>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(HazardArena, PausedLaserCountdownHolds) {
    director->SetEnvironment("E3", 1);
    Run(kStep);
    auto* laser = director->curObj->GetComponent<game::LaserController>();
    Run(1);
    const float left = laser->timeCount;
    engine::Time::SetTimeScale(0);
    Run(3);
    EXPECT_FLOAT_EQ(laser->timeCount, left);
}

}  // namespace
}  // namespace hazard_test
