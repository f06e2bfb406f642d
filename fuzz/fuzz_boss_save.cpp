// The boss save file's text.
#include "fuzz/FuzzText.h"
#include "game/progress/PlayerBossLevelData.h"
#include "game/progress/SavingDataWithJson.h"

// The fault and the parsed data are both dropped: the run only has to get through the parse.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::SavingDataWithJson::LoadFault fault{};
    game::SavingDataWithJson::ParseData<game::PlayerBossLevelData>(fuzz::Text(data, size), fault);
    return 0;
}
