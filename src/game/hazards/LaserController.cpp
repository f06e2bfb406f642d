/*
 * Drives a repeating cycle: Update counts timeCount down and calls Shoot, which picks fresh
 * targets, draws both beams and starts HideAfterShot; that routine arms the two probes, waits,
 * then puts everything away. The isCountDown flag links the two halves, holding the timer still
 * while the routine waits. Start has to run first, since it looks up the beam components and works
 * out the corners that the shots use.
 */
#include "game/hazards/LaserController.h"

#include <tuple>

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiColour.h"
#include "game/hazards/EnvironmentController.h"
#include "game/hazards/HazardLook.h"
#include "game/hazards/TriggerAttackEnvironment.h"

namespace game {

namespace {
constexpr engine::UiColour kBeamColour{1.0f, 0.15f, 0.2f, 0.9f};

template <class T>
T* OnChild(const engine::GameObject& object, const char* name) {
    engine::GameObject* child = object.FindChild(name);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void LaserController::Start() {
    leftLaser = OnChild<HazardLook>(gameObject(), kLeftBeam);
    rightLaser = OnChild<HazardLook>(gameObject(), kRightBeam);
    leftTrigger = OnChild<TriggerAttackEnvironment>(gameObject(), kLeftBeam);
    rightTrigger = OnChild<TriggerAttackEnvironment>(gameObject(), kRightBeam);

    const engine::Vector2 view =
        EnvironmentController::ins != nullptr ? EnvironmentController::ins->cameraSize : engine::Vector2{};
    timeCount = timeToLaserShoot;
    border = view + offset;
    h_ = view.y;
    topLeftPos = {-view.x, view.y};
    topRightPos = {view.x, view.y};
    Hide();
}

void LaserController::OnDisable() {
    // The hide routine stops with the object: put the beams away here instead.
    Hide();
    // The stopped routine can no longer raise this flag; left down, it would keep Update from
    // counting once the object is on again.
    isCountDown = true;
    for (TriggerAttackEnvironment* probe : {leftTrigger, rightTrigger})
        if (probe != nullptr) probe->SetNoHit();
}

void LaserController::Update() {
    if (timeCount <= 0) {
        Shoot();
        timeCount = timeToLaserShoot;
    } else if (isCountDown) {
        timeCount -= engine::Time::deltaTime();
    }
}

void LaserController::GetNextPos() {
    engine::Random& random = engine::Random::Shared();
    // With a view of (8, 4.5) and an offset.x of 1, targets fall between -9 and 9 at height -4.5;
    // a left target at x = 2 gives leftDirec (10, -9) from the corner (-8, 4.5).
    nextLeftPos = {random.Range(-border.x, border.x), -h_};
    nextRightPos = {random.Range(-border.x, border.x), -h_};
    leftDirec = nextLeftPos - topLeftPos;
    rightDirec = nextRightPos - topRightPos;
}

void LaserController::Shoot() {
    GetNextPos();
    for (auto [look, from, to] : {std::tuple{leftLaser, topLeftPos, nextLeftPos},
                                  std::tuple{rightLaser, topRightPos, nextRightPos}}) {
        if (look == nullptr) continue;
        look->polygons = {HazardLook::Strip(from, to, kBeamWidth, kBeamColour)};
        look->visible = true;
    }
    StartCoroutine(HideAfterShot());
}

void LaserController::Hide() {
    for (HazardLook* look : {leftLaser, rightLaser})
        if (look != nullptr) look->visible = false;
}

engine::Routine LaserController::HideAfterShot() {
    isCountDown = false;
    // Each probe gets the same corner and direction as the strip drawn in Shoot, so the ray
    // follows the visible beam.
    if (leftTrigger != nullptr) leftTrigger->SetDirection(leftDirec, topLeftPos);
    if (rightTrigger != nullptr) rightTrigger->SetDirection(rightDirec, topRightPos);
    co_await engine::WaitForSeconds(kBeamSeconds);
    Hide();
    isCountDown = true;
    for (TriggerAttackEnvironment* probe : {leftTrigger, rightTrigger})
        if (probe != nullptr) probe->SetNoHit();
}

}  // namespace game
