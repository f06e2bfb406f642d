#pragma once

// The training room's input display: the raw presses of the player's devices, the commands
// waiting in the command buffer, and each played buffer with the combo of the fighter's table it
// matched, all with frame counts. It watches the player's command input through its public state
// (the buffer, the "just played" flag, the source it polls) and changes nothing.

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Enums.h"

namespace engine {
class Text;
}

namespace game {

class GetCommandInput;

class InputDisplay : public engine::ComponentOf<InputDisplay> {
  public:
    static constexpr size_t kRawLines = 5;     ///< raw presses kept, newest first
    static constexpr size_t kPlayedLines = 3;  ///< played buffers kept, newest first

    GetCommandInput* input = nullptr;    ///< the player's command input (not owned; null shows nothing)
    engine::Text* rawText = nullptr;     ///< "J  PUNCH  +12 f" lines
    engine::Text* bufferText = nullptr;  ///< "→ J   9 f, plays in 15 f"
    engine::Text* playedText = nullptr;  ///< "→ J  = LUNGE  in 24 f" lines

    /// Watches the frame the command input has just had (runs after every Update).
    void LateUpdate() override;
    /// Forgets everything shown (a new training fight).
    void Clear();

    const std::deque<std::string>& rawLines() const { return raw_; }
    const std::deque<std::string>& playedLines() const { return played_; }
    std::string bufferLine() const;

  private:
    /// The commands this frame's presses give, noting each press in the raw lines.
    std::vector<Command> TakePresses();
    void NotePress(const std::string& what);
    void Show();

    std::deque<std::string> raw_;
    std::deque<std::string> played_;
    std::vector<Command> seen_;  // the buffer as the last frame left it
    long frame_ = 0;
    long lastPress_ = -1;
    long bufferStart_ = 0;
    bool wasPlayed_ = false;
    bool buttonHeld_[2] = {false, false};
    Command stick_ = Command::None;
};

}  // namespace game
