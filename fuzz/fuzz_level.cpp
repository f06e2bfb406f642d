// A level file: read, then checked against rules like the shipped tuning's for every mode.
#include "fuzz/FuzzText.h"
#include "game/core/LevelFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const game::LevelLoad load = game::LevelFiles::Read("fuzz", fuzz::Text(data, size));
    if (!load.Ok()) return 0;
    game::LevelContentRules rules;
    rules.enemySkinCount = 8;
    rules.optionCount = 12;
    rules.optionLevelCount = 10;
    rules.weaponSkinNames = {"axe1", "blade2"};
    for (const game::GameMode mode :
         {game::GameMode::Campaign, game::GameMode::Survival, game::GameMode::BossMode})
        game::LevelFiles::Check(*load.level, mode, "fuzz", rules);
    return 0;
}
