#pragma once

// The training room's move list of the worn weapon: every strike of the player's command table
// with its keys, the damage one plain strike deals on each hit zone, and its start-up, active and
// recovery frames, all read from the content (the command table, the weapon family's state
// machine, the animations' events and the weapon's damage rates) and the fighter's stats.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct SkeletonData;
struct StateMachineAsset;
}  // namespace engine

namespace game {

struct ComboData;
struct DamageData;
class Entity;

/// Frames at 60 a second.
struct MoveFrames {
    int startUp = 0;            ///< frames before the strike window opens
    std::optional<int> active;  ///< frames it stays open; none when it stays open until landing
    int recovery = 0;           ///< frames after it closes before the fighter can act again
};

struct MoveListEntry {
    std::string keys;                  ///< "→ J"
    std::string name;                  ///< "Lunge"
    std::array<float, 4> damage{};     ///< head, body, hand, leg: one unblocked, non-critical strike
    std::optional<MoveFrames> frames;  ///< none when the state machine names no animation for it
};

/// What a move list is read from; every pointer is borrowed.
struct MoveListSource {
    const ComboData* table = nullptr;                    ///< the fighter's command table
    const engine::StateMachineAsset* machine = nullptr;  ///< the weapon family's state machine
    const engine::SkeletonData* skeleton = nullptr;      ///< the fighter's animations
    const DamageData* damage = nullptr;                  ///< the worn weapon's damage rates
    const Entity* attacker = nullptr;                    ///< the fighter: damage, zone multipliers, bonuses
    float speed = 1;                                     ///< the fighter's animation speed multiplier
};

/// The strikes of `source.table` in table order (entries without Punch or Kick are left out).
std::vector<MoveListEntry> BuildMoveList(const MoveListSource& source);

/// The frame of a move, counted from 1, in which a moment `seconds` after its start falls.
int FrameOf(float seconds);

}  // namespace game
