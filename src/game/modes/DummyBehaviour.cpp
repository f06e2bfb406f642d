/*
 * Turns a dummy behaviour into its title by using the enum value as a table index, so the titles
 * must keep the enum's order.
 */
#include "game/modes/DummyBehaviour.h"

#include <array>

namespace game {

std::string_view DummyBehaviourTitle(DummyBehaviour behaviour) {
    static constexpr std::array<std::string_view, kDummyBehaviours> kTitles{
        "STAND", "CROUCH BLOCK", "BLOCK AFTER HIT", "FIGHT AS ITS LEVEL", "RANDOM MOVES"};
    const auto i = static_cast<size_t>(behaviour);
    return i < kTitles.size() ? kTitles[i] : "?";
}

}  // namespace game
