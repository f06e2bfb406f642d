#pragma once

// A quick reader for the plain JSON that shipped content is written in: no escapes, no bytes past
// ASCII, integers that fit 64 bits and real numbers a double holds at full precision. It makes the
// very document nlohmann's parser makes, several times faster (start-up reads some 2 MB of it).

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

/// Parses `text` when it is plain JSON; false, with `out` untouched, for anything else, valid or
/// not, which the caller then hands to nlohmann's parser (it also words the faults).
bool ParsePlainJson(std::string_view text, nlohmann::json& out);

}  // namespace engine::json
