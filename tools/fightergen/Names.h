#pragma once

// The names the game looks up in fighter content: animation suffixes, weapon family prefixes,
// state machine triggers, keyed events and weapon skins.

#include <array>
#include <string_view>

namespace fightergen {

inline constexpr std::array<std::string_view, 8> kPrefixes = {"axe",  "blade", "dagger", "fist",
                                                              "mace", "spear", "sword",  "punch"};

inline constexpr std::array<std::string_view, 21> kTriggers = {
    "IsIdle",         "MoveForward", "MoveBackward",  "DoubleMoveForward",   "NormalAttack",
    "BackwardAttack", "UpAttack",    "ForwardAttack", "DoubleForwardAttack", "Kick_Forward",
    "Kick_Normal",    "IsJump",      "IsJumpKick",    "IsJumpDown",          "IsKickJumpDown",
    "IsGetHit",       "IsBlock",     "IsJumpHit",     "IsNormalDie",         "IsFallOverDie",
    "IsGetUp"};

inline constexpr std::string_view kFallBool = "IsFall";

namespace event {
inline constexpr const char* kMove = "move";
inline constexpr const char* kMoveEnd = "move-end";
inline constexpr const char* kAttack = "attack";
inline constexpr const char* kCall = "call";
}  // namespace event

}  // namespace fightergen
