// The campaign save file's text.
#include "fuzz/FuzzText.h"
#include "game/progress/PlayerCampaignLevelData.h"
#include "game/progress/SavingDataWithJson.h"

// Refused text ends the run just as accepted text does, since the fault filled here is not looked
// at.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::SavingDataWithJson::LoadFault fault{};
    game::SavingDataWithJson::ParseData<game::PlayerCampaignLevelData>(fuzz::Text(data, size), fault);
    return 0;
}
