#pragma once

// Loads and checks the shipped item catalogue ("equipment/ItemData.json"). Every problem names
// the file and the field ("equipment/ItemData.json: field 'data[3].upgradeCost' ...").

#include <string>
#include <string_view>
#include <vector>

#include "game/equipment/ItemData.h"

namespace game {

struct ItemCatalogue {
    /// Resource path of the catalogue under the assets folder.
    static constexpr std::string_view RESOURCE = "equipment/ItemData";
    /// Highest campaign level an entry may ask to be passed (the campaign has 400).
    static constexpr int32_t MAX_CONDITION = 400;
    static constexpr int32_t MAX_STAR = 5;

    /// The outcome of a load: the catalogue and every problem found (empty when sound).
    struct Result {
        ItemData data;
        std::vector<std::string> errors;
        bool Ok() const { return errors.empty(); }
    };

    /// Reads the catalogue through `engine::Resources`; each problem is also logged. Start-up
    /// stops when the result is not Ok, as for the other tuning files.
    static Result Load();
    /// Reads and checks catalogue text; `file` is the name used in messages.
    static Result Read(std::string_view file, std::string_view text);
};

}  // namespace game
