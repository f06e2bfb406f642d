#pragma once

// The player's command input: polls the keyboard, the joystick and the Punch/Kick buttons each
// frame, takes the on-screen buttons' events from the bus, buffers the commands for 0.4 s of game
// time after the first, then hands the whole buffer to the command executor (with quick input on,
// at once when no longer combo can extend the buffer). It also keeps the
// player's fighter facing the opponent.

#include <any>

#include "engine/scene/Component.h"
#include "game/core/Enums.h"
#include "game/input/CommandBuffer.h"

namespace engine {
class GameObject;
}

namespace game {

class InputSource;
class PlayerController;
class SkillState;

class GetCommandInput : public engine::ComponentOf<GetCommandInput> {
  public:
    /// The buffer (`coms`) with its buffering time `timeInCombo` and countdown `timeInComboCount`.
    CommandBuffer buffer;
    SkillState* skillState = nullptr;        ///< found at Start on the same object
    PlayerController* controller = nullptr;  ///< found at Start on the same object
    engine::GameObject* enemy = nullptr;     ///< the opponent, faced every frame (not owned)
    bool isPointerDown = false;              ///< a direction is held (joystick or direction button)
    bool isNextAnim = false;                 ///< a buffer was just played
    Command lastInput = Command::None;       ///< last joystick direction as seen facing right
    Command lastATInput = Command::None;     ///< last attack button held
    bool isTest = false;                     ///< no opponent lookup and no facing
    /// What is polled every frame (not owned; null polls nothing, the bus events still work).
    const InputSource* source = nullptr;

    void Start() override;
    /// While the command input runs, presses over the fight's labels reach the touch controls
    /// (through the `UICompatibility` beside it, if any).
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    /// Bus `OnAttackInput` (payload `Command`): appended unless the fighter is busy or down.
    void OnGetAttackInput(const Command& input);
    /// Bus `OnMoveInput` (payload list of `Command`, as seen facing right): a direction is held;
    /// appended, turned for the facing, unless the fighter is busy or down.
    void OnGetMoveInput(const std::any& input);
    /// Bus `OnMoveInputUp`: the held direction is released.
    void OnGetMoveUpInput();
    /// The opponent to face from now on.
    void ChangeEnemy(engine::GameObject* opponent) { enemy = opponent; }
    /// Forgets the buffer and every memory of held directions and buttons (a new fight starts
    /// from a clean state, whatever the last one left).
    void ResetInput();

  private:
    bool facingRight() const;
    bool busy() const;
    bool fallen() const;
    void PollKeyboard();
    /// The memory value of the first direction key held, None when none is.
    Command HeldKey() const;
    /// A stick or direction key let go since it was last seen held ends the held direction.
    void ForgetReleasedDirections();
    void PollControls();
    void ReAddHeldDirection();
    void FaceOpponent();
    void PlayBuffer();
    /// The buffer would play a block from the fighter's command table.
    bool PlaysBlock() const;
    /// No longer combo can extend the buffer and quick input is on, or the buffer holds only the
    /// held direction's repeat: it plays now, not after the buffering time.
    bool PlaysAtOnce() const;
    bool HasTable() const;

    bool registered_ = false;  // on the bus since Start (templates never start)
    bool stickHeld_ = false;   // the joystick was off centre when last polled
    bool keyHeld_ = false;     // a direction key was held when last polled
    bool repeatOnly_ = false;  // the buffer holds only the held direction's repeat
};

}  // namespace game
