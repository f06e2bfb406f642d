#pragma once

// One progress record as the whole content of a save file: compact JSON, members in declaration
// order. Writing replaces the file atomically, so a crash leaves the old or the new text. Each
// save file has a backup beside it (`NAME.bak`) holding the last record written, so a file damaged
// on disk is restored without losing anything.

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/serialization/JsonSerializer.h"

namespace game {

class SavingDataWithJson {
  public:
    /// Largest save file read back; anything longer is treated as damaged.
    static constexpr size_t MAX_FILE_BYTES = 1 << 20;

    /// Why a load gave nothing.
    enum class LoadFault { None, Missing, Unreadable, NotJson, WrongShape };

    /// Replaces the backup and then the file at `path` with the record's JSON, each through a
    /// temporary file renamed over it (flushed to disk unless `durability` says the record is made
    /// again when lost). False (with a log line) when the file's write failed; the old file is
    /// then untouched.
    template <class T>
    static bool SaveData(
        const T& data, const std::string& path,
        engine::FileSystem::Durability durability = engine::FileSystem::Durability::Durable) {
        const std::string text = engine::json::Serialize(data);
        // The backup goes first: a crash between the two leaves the file at its old record and
        // the backup one record ahead, both sound.
        engine::FileSystem::WriteTextAtomic(BackupPath(path), text, durability);
        return engine::FileSystem::WriteTextAtomic(path, text, durability);
    }

    /// The sound record in the file at `path` (`isSound` judges it). When the file is missing or
    /// damaged and its backup holds a sound record, the damaged file is moved aside, the backup
    /// copied over it (with a log line) and its record returned. Otherwise nothing, with the
    /// file's fault in `why` ("is missing", "is not valid JSON", ...).
    template <class T, class Sound>
    static std::optional<T> LoadOrRestore(const std::string& path, Sound isSound, std::string& why) {
        LoadFault fault = LoadFault::None;
        std::optional<T> record = LoadData<T>(path, fault);
        if (record && isSound(*record)) return record;
        why = record ? "holds a record out of order or range" : Describe(fault);
        LoadFault backupFault = LoadFault::None;
        std::optional<T> backup = LoadData<T>(BackupPath(path), backupFault);
        if (!backup || !isSound(*backup)) return std::nullopt;
        if (engine::FileSystem::Exists(path)) engine::FileSystem::MoveAside(path);
        engine::FileSystem::WriteTextAtomic(path, engine::json::Serialize(*backup));
        engine::Log::Warning("progress: save file " + path + " " + why + "; restored from its backup " +
                             BackupPath(path));
        return backup;
    }

    /// True when the file at `path` or its backup exists.
    static bool Exists(const std::string& path) {
        return engine::FileSystem::Exists(path) || engine::FileSystem::Exists(BackupPath(path));
    }

    /// Removes the temporary files that writes of the file or its backup cut short left behind.
    static void RemoveLeftovers(const std::string& path) {
        engine::FileSystem::RemoveLeftoverTemporaries(path);
        engine::FileSystem::RemoveLeftoverTemporaries(BackupPath(path));
    }

    /// The backup of the save file at `path`.
    static std::string BackupPath(const std::string& path) { return path + ".bak"; }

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
        return ParseData<T>(*text, fault);
    }

    /// The record held by save file text, as `LoadData` reads it.
    template <class T>
    static std::optional<T> ParseData(std::string_view text, LoadFault& fault) {
        engine::json::Json parsed;
        std::string error;
        if (!engine::json::Parse(text, parsed, error)) {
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
