// A tuning file: the first byte picks which of the tuning records the rest is read as.
#include <string>
#include <vector>

#include "fuzz/FuzzText.h"
#include "game/core/TuningDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    game::TuningDatabase database;
    int which = data[0] % 14;
    game::ForEachTuningFile(database, [&](std::string_view path, auto& record) {
        if (which-- != 0) return;
        std::vector<std::string> errors;
        game::ReadTuningText(game::TuningFileName(path), text, record, errors);
    });
    return 0;
}
