#pragma once

// Move buttons and move lists of the preview fighters. `GraphicItemShow` is a button that plays
// one move on a preview fighter. The two pickers read which entry of a scrolling list lies under
// a marker (entries are named by their position): `GetCurrentIndexItem` only tracks it;
// `GetCurrentItem` also plays that entry of a command table on a fighter through its command
// executor when its button is pressed.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/ComboData.h"
#include "game/core/Enums.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class GraphicAnimationShow;
class PlayerController;

class GraphicItemShow : public engine::ComponentOf<GraphicItemShow> {
  public:
    GraphicAnimationShow* anim = nullptr;
    std::vector<Command> coms;          ///< the move to show
    engine::Button* btnShow = nullptr;  ///< the object's own button, found when it starts

    void Start() override;
    void ShowAnim();
};

/// The position named by the list entry under the centre of `pointer`'s rectangle: the hit
/// object's name, or its nearest ancestor's, read as a decimal number. `index` is kept when no
/// entry lies there.
int32_t PickIndexUnder(const engine::GameObject& pointer, int32_t index);

class GetCurrentIndexItem : public engine::ComponentOf<GetCurrentIndexItem> {
  public:
    engine::GameObject* pointer = nullptr;  ///< marks the pick point, usually the list's centre
    int32_t index = 0;                      ///< position of the entry under the pointer

    /// The list scrolled: pick the entry under the pointer.
    void ChangeValue();
};

class GetCurrentItem : public engine::ComponentOf<GetCurrentItem> {
  public:
    engine::GameObject* pointer = nullptr;
    int32_t index = 0;
    PlayerController* controller = nullptr;  ///< the fighter's command executor
    engine::Button* btnShow = nullptr;
    const ComboData* data = nullptr;

    void Start() override;
    void ChangeValue();
    /// Plays entry `index` of `data` on the fighter; an index outside the table is logged and ignored.
    void ShowAnimation();
};

}  // namespace game
