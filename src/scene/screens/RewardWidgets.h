#pragma once

// Parts the quest and free-reward panels share: the panel's frame with a title and a close
// button, and the coin and gem pictures (the buttons are the screens' own, `ScreenWidgets`).

#include "engine/core/Vector2.h"
#include "game/quests/MoneyIcon.h"
#include "scene/screens/ScreenWidgets.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace game {

struct RewardLook {
    static MoneyIcon Coin();
    static MoneyIcon Gem();
    static MoneyIcon Claimable();  ///< a claim button that can be pressed
};

/// The panel's dark backdrop and a card of `cardSize` with `title` and a "Close" button at its
/// foot (returned in `closeButton`); returns the card.
engine::GameObject& RewardPanel(engine::Scene& s, engine::GameObject& root, const char* title,
                                engine::Vector2 cardSize, engine::Button*& closeButton);

}  // namespace game
