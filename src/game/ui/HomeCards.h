#pragma once

// The home page's two read-only cards, filled from the progress store whenever they become
// active: the progress card (campaign, survival, bosses) and the character panel (worn weapon
// skin and the piece in each equipment slot).

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class GameManager;

/// Fills `lines` in order with `Lines(progress)`; lines past the end stay empty.
class HomeCard : public engine::ComponentOf<HomeCard> {
  public:
    enum class Kind { Progress, Character };

    Kind kind = Kind::Progress;
    std::vector<engine::Text*> lines;  ///< the card's text lines, top first (scene references)

    void OnEnable() override;

    /// "Next campaign level  12  (stage 1)", "Best survival run  4 rivals", "Bosses beaten  2 / 20".
    static std::vector<std::string> ProgressLines(GameManager& progress);
    /// The worn weapon skin and its family, then one line per slot: the piece and its level, or "empty".
    static std::vector<std::string> CharacterLines(GameManager& progress);
};

}  // namespace game
