/*
 * Builds the one-line name of a fight from its request, with the index printed 0-based as stored.
 */
#include "game/modes/FightRequest.h"

#include <cmath>

namespace game {

std::string FightTitle(const FightRequest& fight) {
    const std::string index = std::to_string(fight.index);
    // Training is tested before the mode, because a training request also carries
    // GameMode::Campaign.
    if (fight.training)
        return "training against level " + index +
               "'s opponent: " + std::string(DummyBehaviourTitle(*fight.training));
    switch (fight.mode) {
        case GameMode::Campaign:
            return "campaign level " + index;
        case GameMode::Survival:
            return "survival run";
        case GameMode::BossMode:
            break;
    }
    if (fight.bossStartHealth >= 1) return "boss " + index;
    // The stored fraction is rounded to a whole percent: 0.456 reads as 46%.
    return "boss " + index + " from " + std::to_string(std::lround(fight.bossStartHealth * 100)) + "% health";
}

}  // namespace game
