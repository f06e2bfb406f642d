#pragma once

// What the training room's dummy does: the choice the room offers, kept apart from the dummy
// itself so a fight request and a replay can name it.

#include <cstdint>
#include <string_view>

namespace game {

/// What the dummy does, in the order the training room lists them.
enum class DummyBehaviour : std::uint8_t { Stand, CrouchBlock, BlockAfterHit, AsLevel, Random, Count };
inline constexpr int kDummyBehaviours = static_cast<int>(DummyBehaviour::Count);

/// How the training room names a behaviour ("STAND", "CROUCH BLOCK", ...).
std::string_view DummyBehaviourTitle(DummyBehaviour behaviour);

}  // namespace game
