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

struct Combo;
struct ComboData;
struct KeyBindings;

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
    /// single steps, jumps and blocks are on the keys table), with the bound keys.
    static std::vector<ComboLine> Lines(const ComboData& table);
    /// One entry as the panel shows it, with the bound keys.
    static ComboLine LineOf(const Combo& combo);
};

/// The keyboard and gamepad texts of the key rows the player can rebind, in the keys table's
/// order: walk, jump, block, punch, kick.
struct BoundKeyRow {
    std::string keyboard;  ///< "← →  or  A D"
    std::string gamepad;   ///< "A or X"
};
inline constexpr size_t kBoundKeyRows = 5;
std::vector<BoundKeyRow> BoundKeyRows(const KeyBindings& bindings);

/// Rewrites the rebindable rows of a keys table from the current bindings whenever the table
/// becomes active (the how-to-play panel's and the first fight's hint).
class BoundKeysTable : public engine::ComponentOf<BoundKeysTable> {
  public:
    std::vector<engine::Text*> keyboardTexts;  ///< the rows' keyboard column, in row order
    std::vector<engine::Text*> gamepadTexts;   ///< their gamepad column

    void OnEnable() override;
};

/// Shows `hint` (the walk, jump, block, punch and kick keys) once, when the first fight of a new
/// player is released, for `seconds` of real time; the progress store remembers it was shown.
class BasicKeysHint : public engine::ComponentOf<BasicKeysHint> {
  public:
    engine::GameObject* hint = nullptr;     ///< scene reference, switched off until shown
    engine::GameObject* pauseUI = nullptr;  ///< the fight's pause panel: the hint hides under it
    float seconds = 7;

    void Start() override;
    /// While the hint is due, it shows exactly while the pause panel is down (a paused fight
    /// shows its panel alone).
    void Update() override;
    void OnFightReleased();

  private:
    engine::Routine HideLater();
    bool due_ = false;  // the hint's seconds are running
};

}  // namespace game
