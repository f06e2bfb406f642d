/*
 * Looks up an opponent's icon and name in the game configuration, wrapping the index around the
 * list of looks and giving an empty string when no look is found.
 */
#include "game/modes/EnemyLooks.h"

#include "game/core/EnemySkin.h"
#include "game/core/GameConfig.h"
#include "game/progress/GameManager.h"

namespace game {
namespace {

const EnemySkin* Look(int32_t index) {
    const GameConfig* config = GameManager::ins != nullptr ? GameManager::ins->config : nullptr;
    // The index is tested before the cast below, where a negative one would become a huge unsigned
    // number. With 20 looks, index 23 gives look 3.
    if (config == nullptr || config->enemySkins.empty() || index < 0) return nullptr;
    return &config->enemySkins[static_cast<size_t>(index) % config->enemySkins.size()];
}

}  // namespace

std::string EnemyLooks::Icon(int32_t index) {
    const EnemySkin* look = Look(index);
    return look != nullptr ? look->icon : std::string();
}

std::string EnemyLooks::Name(int32_t index) {
    const EnemySkin* look = Look(index);
    return look != nullptr ? look->enemyName : std::string();
}

}  // namespace game
