#pragma once

// A new launch of the window game straight into a campaign fight, stepped past its loading and
// wait clips, after the progress store has been closed (so the launch reads what a test saved,
// as a new run of the program would).

#include <memory>
#include <string>
#include <vector>

#include "app/FightGame.h"
#include "engine/storage/KeyValueStore.h"

namespace app {

inline std::unique_ptr<FightGame> LaunchCampaignFight() {
    engine::KeyValueStore::SetShared(nullptr);
    std::vector<std::string> errors;
    FightGameOptions options;
    options.mode = game::GameMode::Campaign;
    std::unique_ptr<FightGame> game = FightGame::Create(options, errors);
    if (game != nullptr)
        for (int i = 0; i < 4 * 60; ++i) game->Step();
    return game;
}

}  // namespace app
