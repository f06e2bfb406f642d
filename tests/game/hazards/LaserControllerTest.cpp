#include "game/hazards/LaserController.h"

#include <gtest/gtest.h>

#include "game/hazards/HazardArena.h"
#include "game/hazards/HazardLook.h"

namespace hazard_test {
namespace {

// A stand-in as wide as the arena: both beams of a shot cross it, wherever they land.
class Lasers : public HazardArena {
  protected:
    void SetUp() override {
        HazardArena::SetUp();
        Widen(16);
        director->SetEnvironment("E3", 3);
    }
    game::HazardLook& Beam(const char* name) {
        return *director->curObj->FindChild(name)->GetComponent<game::HazardLook>();
    }
};

TEST_F(Lasers, EachBeamHitsOncePerShot) {
    Place(0);
    Run(4.9f);
    EXPECT_EQ(Lost(), 0);
    EXPECT_FALSE(Beam(game::LaserController::kLeftBeam).visible);
    Run(0.3f);  // shot at 5 s: the beams cross the player for their whole second
    EXPECT_TRUE(Beam(game::LaserController::kLeftBeam).visible);
    Run(1);
    EXPECT_FALSE(Beam(game::LaserController::kRightBeam).visible);
    EXPECT_NEAR(Lost(), 2 * 21, 1e-3f);  // 0.21 of the maximum health per beam
    Run(4.6f);  // the countdown starts again once the beams are gone: next shot at about 11 s
    EXPECT_NEAR(Lost(), 42, 1e-3f);
    Run(0.6f);
    EXPECT_NEAR(Lost(), 84, 1e-3f);
}

TEST_F(Lasers, BeamsMissAPlayerOutOfTheirWay) {
    Run(7);
    EXPECT_EQ(Lost(), 0);
    EXPECT_TRUE(engine::Log::Lines().empty() || !engine::Log::Contains("Hit now"));
}

TEST_F(Lasers, BeamsFollowTheViewWhenTheCameraMoves) {
    camera->SetLocalPosition({30, 2.6f});
    Place(30);
    Run(5.5f);
    EXPECT_NEAR(Lost(), 42, 1e-3f);
}

}  // namespace
}  // namespace hazard_test
