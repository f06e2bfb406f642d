#pragma once

// The controls panel: shows the key and gamepad buttons of each fight command and rebinds them.
// "CHANGE" waits for the next key (Esc cancels); the pad button of an attack steps through the
// face buttons. Every change is kept in the progress store at once and read by the devices from
// the next step.

#include <array>
#include <optional>

#include "engine/scene/Component.h"
#include "game/input/KeyBindings.h"

namespace engine {
class KeyValueStore;
class Text;
}  // namespace engine

namespace game {

class ControlsPanel : public engine::ComponentOf<ControlsPanel> {
  public:
    /// Widgets, set by the screen's builder (owned by the scene).
    std::array<engine::Text*, kBoundCommands> keyLabels{};
    engine::Text* punchPadLabel = nullptr;
    engine::Text* kickPadLabel = nullptr;
    engine::Text* prompt = nullptr;
    /// Where the bindings are kept (not owned; by default the shared store).
    engine::KeyValueStore* store = nullptr;

    /// The panel opens: the labels show the bindings in use.
    void OnEnable() override;
    /// While waiting for a key: the first key that went down this frame is bound.
    void Update() override;

    /// Waits for the key of `command`.
    void BeginRebind(BoundCommand command);
    /// The next face button for an attack (A, B, X, Y, then A again).
    void NextPadButton(BoundCommand attack);
    bool waiting() const { return waiting_.has_value(); }

  private:
    void Apply(const KeyBindings& bindings);
    void Refresh();

    std::optional<BoundCommand> waiting_;
};

}  // namespace game
