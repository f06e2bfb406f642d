#pragma once

// The "How to play" panel's combo list and the basic-keys hint of a new player's first fight.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

struct ComboData;

/// One combo as the panel lists it: keyboard keys, gamepad buttons and the move.
struct ComboLine {
    std::string keys;  ///< "→ → J"
    std::string pad;   ///< "→ → A"
    std::string move;  ///< "Dash lunge"
};

/// Fills the panel's combo lines for the worn weapon whenever the panel becomes active.
class HowToPlay : public engine::ComponentOf<HowToPlay> {
  public:
    const ComboData* combos = nullptr;     ///< the player's command table (shipped tuning)
    engine::Text* heading = nullptr;       ///< "COMBOS WITH YOUR SWORD"
    std::vector<engine::Text*> keyTexts;   ///< one per line: the keys
    std::vector<engine::Text*> padTexts;   ///< the gamepad buttons
    std::vector<engine::Text*> moveTexts;  ///< the move

    void OnEnable() override;

    /// Every entry of `table` that strikes, kicks or chains commands, in table order (the
    /// single steps, jumps and blocks are on the keys table).
    static std::vector<ComboLine> Lines(const ComboData& table);
};

/// Shows `hint` (the walk, jump, block, punch and kick keys) once, when the first fight of a new
/// player is released, for `seconds` of real time; the progress store remembers it was shown.
class BasicKeysHint : public engine::ComponentOf<BasicKeysHint> {
  public:
    engine::GameObject* hint = nullptr;  ///< scene reference, switched off until shown
    float seconds = 7;

    void Start() override;
    void OnFightReleased();

  private:
    engine::Routine HideLater();
};

}  // namespace game
