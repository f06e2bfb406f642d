#pragma once

// The wait-to-fight overlay's first caption: "ROUND n" for the round about to start ("RIVAL n"
// for a survival run's next rival), read from the current mode's sequencer each time the overlay
// shows.

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class RoundCaption : public engine::ComponentOf<RoundCaption> {
  public:
    engine::Text* text = nullptr;  ///< the caption (owned by the scene)

    void OnEnable() override;

    /// "ROUND " and the round's number.
    static std::string For(int round);
};

}  // namespace game
