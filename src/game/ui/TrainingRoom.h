#pragma once

// The training room: the page where the player picks what the dummy does and which campaign
// level's opponent it is, then starts the fight; and, during the fight, the panels over the fight
// screen (the dummy's behaviour, the input display, the worn weapon's move list) with the refill
// key.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/modes/TrainingDummy.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class InputDisplay;
class TrainingController;

/// The room's page: the chosen behaviour and level, and the start of the fight.
class TrainingRoom : public engine::ComponentOf<TrainingRoom> {
  public:
    TrainingController* training = nullptr;  ///< the training fight (scene reference)
    engine::Text* behaviourText = nullptr;   ///< "CROUCH BLOCK"
    engine::Text* descriptionText = nullptr;
    engine::Text* levelText = nullptr;  ///< "LEVEL 12"
    DummyBehaviour behaviour = DummyBehaviour::Stand;
    int32_t level = 0;  ///< 0-based campaign level the dummy is built from

    void OnEnable() override;
    void Choose(DummyBehaviour chosen);
    /// Moves the level by `delta`, staying within the campaign.
    void StepLevel(int32_t delta);
    /// The page closes and the training fight starts.
    void Begin();

    /// What the room says a behaviour does.
    static std::string_view Description(DummyBehaviour behaviour);

  private:
    void Show();
};

/// The panels over the fight screen while training: shown exactly while a training fight runs.
/// Enter refills both fighters.
class TrainingHud : public engine::ComponentOf<TrainingHud> {
  public:
    TrainingController* training = nullptr;  ///< the training fight (scene reference)
    engine::GameObject* hud = nullptr;       ///< the panels' root, under the fight screen
    InputDisplay* display = nullptr;         ///< on `hud`
    engine::Text* dummyText = nullptr;       ///< "DUMMY: RANDOM  -  LEVEL 3"
    engine::Text* movesHeading = nullptr;    ///< "SWORD MOVES"
    /// One row of texts per move: keys and name, damage per zone, frames.
    std::vector<engine::Text*> moveNames;
    std::vector<engine::Text*> moveDamage;
    std::vector<engine::Text*> moveFrames;

    void Update() override;

  private:
    void Opened();
    bool shown_ = false;
};

}  // namespace game
