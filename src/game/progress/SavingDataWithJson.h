#pragma once

// One progress record as the whole content of a save file: compact JSON, members in declaration
// order. Writing replaces the file atomically, so a crash leaves the old or the new text.

#include <optional>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/serialization/JsonSerializer.h"

namespace game {

class SavingDataWithJson {
  public:
    /// Largest save file read back; anything longer is treated as damaged.
    static constexpr size_t MAX_FILE_BYTES = 1 << 20;

    /// Why a load gave nothing.
    enum class LoadFault { None, Missing, Unreadable, NotJson, WrongShape };

    /// Replaces the file at `path` with the record's JSON. False (with a log line) when the
    /// write failed; the old file is then untouched.
    template <class T>
    static bool SaveData(const T& data, const std::string& path) {
        return engine::FileSystem::WriteTextAtomic(path, engine::json::Serialize(data));
    }

    /// A new record read from the file at `path`, or nothing with the reason in `fault`. Every
    /// member of the record must be present with its type; unknown members are ignored. Logs
    /// nothing itself, so the caller's recovery line is the only one.
    template <class T>
    static std::optional<T> LoadData(const std::string& path, LoadFault& fault) {
        if (!engine::FileSystem::Exists(path)) {
            fault = LoadFault::Missing;
            return std::nullopt;
        }
        std::optional<std::string> text = engine::FileSystem::ReadText(path, MAX_FILE_BYTES);
        if (!text) {
            fault = LoadFault::Unreadable;
            return std::nullopt;
        }
        engine::json::Json parsed;
        std::string error;
        if (!engine::json::Parse(*text, parsed, error)) {
            fault = LoadFault::NotJson;
            return std::nullopt;
        }
        T record;
        engine::json::ReadErrors errors;
        errors.unknown = engine::json::UnknownMembers::Ignore;
        engine::json::ReadStrict(parsed, record, errors);
        if (!errors.Ok()) {
            fault = LoadFault::WrongShape;
            return std::nullopt;
        }
        fault = LoadFault::None;
        return record;
    }

    /// Words for a fault in log lines ("is missing", "is not valid JSON").
    static const char* Describe(LoadFault fault);
};

}  // namespace game
