// The date texts of the progress store. A date that reads must write and read back the same.
#include <cstdlib>

#include "fuzz/FuzzText.h"
#include "game/progress/DateText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto moment = game::DateText::Read(fuzz::Text(data, size));
    if (!moment) return 0;
    const auto again = game::DateText::Read(game::DateText::Write(*moment));
    if (!again || again->ToSeconds() != moment->ToSeconds()) std::abort();
    return 0;
}
