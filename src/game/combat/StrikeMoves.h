#pragma once

// The damaging moves whose strike window opens on their animation's "attack" event, known by the
// animation's suffix: whether the legs strike, and the move's record in the weapon's damage data.
// The animation driver opens the windows by it; the training room's move list reads it.

#include <string_view>

#include "game/core/DamageData.h"
#include "game/core/NameTables.h"

namespace game {

struct StrikeMove {
    std::string_view suffix;
    bool kick;
    SkillStruct DamageData::*record;
};

inline constexpr StrikeMove kStrikeMoves[] = {
    {AnimationNames::ATTACK_BACKWARD, false, &DamageData::backwardATDamage},
    {AnimationNames::ATTACK_FAR_FORWARD, false, &DamageData::forward2ATDamage},
    {AnimationNames::ATTACK_NEAR_FORWARD, false, &DamageData::forwardATDamage},
    {AnimationNames::ATTACK_NORMAL, false, &DamageData::normalATDamage},
    {AnimationNames::ATTACK_UP, false, &DamageData::upATDamage},
    {AnimationNames::KICK_FORWARD, true, &DamageData::forwardKickDamage},
    {AnimationNames::KICK_NORMAL, true, &DamageData::normalKickDamage},
};

/// The move of animation suffix `suffix` ("_normal", ...), or null for one that opens no window on
/// its "attack" event.
inline const StrikeMove* StrikeMoveOf(std::string_view suffix) {
    for (const StrikeMove& move : kStrikeMoves)
        if (move.suffix == suffix) return &move;
    return nullptr;
}

}  // namespace game
