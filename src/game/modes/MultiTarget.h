#pragma once

// The fight camera: follows the midpoint of both fighters within fixed horizontal limits and
// zooms out as they move apart; picks the arena background per mode, starts the fight music, and
// at the end of a match hides the fighters, resets the view and asks for a full-screen ad.

#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class MultiTarget : public engine::ComponentOf<MultiTarget> {
  public:
    static inline MultiTarget* ins = nullptr;
    /// Seconds of scaled time between a mode's start event and the follow (the sequencer places
    /// the fighters meanwhile).
    static constexpr float kFollowDelay = 0.2f;

    engine::Camera2D camera;                   ///< the main camera the front-end draws through
    std::vector<engine::GameObject*> targets;  ///< the player first, then the opponent (not owned)
    float vel = 0;            ///< horizontal speed of the smooth follow, world units per second
    float minZoom = 3.6f;     ///< half view height with the fighters together, world units
    float maxZoom = 4.6f;     ///< half view height with the fighters `zoomLimited` or more apart
    float zoomLimited = 8;    ///< spread of the fighters at which the zoom is widest, world units
    float smoothTime = 0.3f;  ///< follow smoothing, seconds (and the pointer's lerp factor)
    bool isMoveAndZoom = false;
    engine::GameObject* background = nullptr;     ///< the arena background object (owned by the scene)
    std::string backgroundSprite;                 ///< the arena picture shown
    engine::Vector2 border{-4.2f, 4.2f};          ///< horizontal limits of the camera, world units
    engine::GameObject* pointerPlayer = nullptr;  ///< marker following the player horizontally
    /// Arena pictures: 0 boss mode (followed by the boss's number, from 1: each boss has its own),
    /// 1 survival, 2 and 3 campaign.
    static inline const std::vector<std::string> kArenas{"arenaBoss", "arenaSurvival", "arenaCampaign1",
                                                         "arenaCampaign2"};
    std::vector<std::string> bgs = kArenas;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The follow, after every fighter has moved this frame.
    void LateUpdate() override;

    /// Bus start events: pick the background and follow 0.2 s later.
    void OnPlayCampaign();
    void OnPlaSurvival();
    void OnPlayBossMode();
    /// A training fight: as a campaign fight, but leaving it owes no full-screen ad.
    void OnPlayTraining();
    /// Follows the shared player and the current opponent.
    void GetTargets();
    /// Bus `OnEndGame`: stop following, hide the fighters and the background, reset the view; the
    /// ads service is told a fight ended (`ModeServices::ShowFull`) unless it was a training fight.
    void OnEndGame();
    /// Hides the background and starts the menu music.
    void HideBG();

    /// The centre of the box holding every target, world units.
    engine::Vector2 GetCenterPoint() const;
    /// The width of the box holding every target, world units.
    float GetGreatDistance() const;

  private:
    void StartMode(size_t backgroundIndex);
    void MovePointer();
    void Move(float deltaTime);
    void Zoom(float deltaTime);
    void ShowBackground(bool shown);

    engine::ScheduleId follow_ = 0;
    bool training_ = false;  // the fight followed is a training fight
};

/// One step of the critically damped follow from `current` toward `target` over `deltaTime`
/// seconds with smoothing time `smoothTime`; `velocity` is carried between steps. Never passes
/// the target: a step that would lands on it with velocity 0.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace game
