#pragma once

// Reading one content file into its record: the JSON text read strictly (every fault naming its
// field), then the record's own checks, each problem logged with the file's name.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/serialization/JsonSerializer.h"
#include "game/core/ContentReport.h"

namespace game {

/// Parses `text` and reads it strictly into `record`, putting every fault into `report`; false
/// when the text is not JSON at all (the record is then left as it was).
template <class T>
bool ReadStrictContent(std::string_view text, T& record, ContentReport& report) {
    engine::json::Json json;
    std::string error;
    if (!engine::json::Parse(text, json, error)) {
        report.FileError(error);
        return false;
    }
    engine::json::ReadErrors readErrors;
    engine::json::ReadStrict(json, record, readErrors);
    for (const std::string& message : readErrors.messages) report.AddReadFault(message);
    return true;
}

/// Loads the file at resource path `resource` (".json" added) through `read(file, text)`, which
/// gives a result with an `errors` list; a file that cannot be read is one error. Every error is
/// logged.
template <class Result, class Read>
Result LoadContentFile(std::string_view resource, Read read) {
    const std::string file = std::string(resource) + ".json";
    Result result;
    if (std::optional<std::string> text = engine::Resources::LoadText(resource))
        result = read(file, *text);
    else
        result.errors.push_back(file + ": cannot be read");
    for (const std::string& message : result.errors) engine::Log::Error(message);
    return result;
}

}  // namespace game
