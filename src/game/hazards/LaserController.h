#pragma once

// Two laser beams fired from the top corners of the view at random points of its bottom edge:
// `timeToLaserShoot` seconds of countdown, 1 s of beams (each hits a player it crosses at most
// once), countdown again; the countdown waits while the beams are shown. The beams are the
// children "LeftBeam" and "RightBeam", each with a `HazardLook` and a `TriggerAttackEnvironment`.
// Corners and targets are relative to the laser object (the view's centre when it is a child of
// the camera). Countdown and beams run on scaled time and stop while the fight is paused.

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace game {

class HazardLook;
class TriggerAttackEnvironment;

class LaserController : public engine::ComponentOf<LaserController> {
  public:
    /// Names of the beam children.
    static constexpr const char* kLeftBeam = "LeftBeam";
    static constexpr const char* kRightBeam = "RightBeam";
    /// Seconds of game time the beams stay.
    static constexpr float kBeamSeconds = 1;
    /// Drawn width of a beam, world units.
    static constexpr float kBeamWidth = 0.14f;

    HazardLook* rightLaser = nullptr;  ///< found on the beam children at Start
    HazardLook* leftLaser = nullptr;
    float timeToLaserShoot = 5;  ///< seconds of countdown between shots
    float timeCount = 5;         ///< seconds left before the next shot
    TriggerAttackEnvironment* leftTrigger = nullptr;
    TriggerAttackEnvironment* rightTrigger = nullptr;
    engine::Vector2 border{};  ///< computed: view half extents + `offset`
    engine::Vector2 offset{};  ///< widens (or narrows) the range of target points
    engine::Vector2 topLeftPos{};
    engine::Vector2 topRightPos{};
    bool isCountDown = true;  ///< the countdown runs (false while the beams are shown)
    engine::Vector2 nextRightPos{};
    engine::Vector2 nextLeftPos{};
    engine::Vector2 leftDirec{};
    engine::Vector2 rightDirec{};

    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// Shows both beams at new targets and starts the hide routine.
    void Shoot();
    /// Picks the two targets on the bottom edge and the beams' directions.
    void GetNextPos();
    /// Hides both beams.
    void Hide();

  private:
    engine::Routine HideAfterShot();
    float h_ = 0;  // half view height
};

}  // namespace game
