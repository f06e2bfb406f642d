#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

// Table and statements of the store. Values keep SQLite's own type (INTEGER or TEXT) so the kind
// a key was written as is known when it is read.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kStatementSql[] = {
    "SELECT value FROM entries WHERE key = ?1",
    "INSERT INTO entries(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "SELECT 1 FROM entries WHERE key = ?1",
    "DELETE FROM entries WHERE key = ?1",
    "DELETE FROM entries",
};
// Another process holding the write lock (a second copy of the game) is waited for this long.
constexpr int kBusyTimeoutMs = 2000;

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Runs `sql`, keeping the first column of its first row in `firstValue` when given.
int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    const auto keepFirst = [](void* out, int columns, char** values, char**) {
        auto* text = static_cast<std::string*>(out);
        if (text != nullptr && text->empty() && columns > 0 && values[0] != nullptr) *text = values[0];
        return 0;
    };
    return sqlite3_exec(db, sql, keepFirst, firstValue, nullptr);
}

// A file that does not start like an SQLite database is refused before SQLite opens it, so its
// -wal and -shm are moved aside untouched too. An empty file counts as damaged: the store writes
// its header before it reports the first write done, so an empty file is a store that lost its
// contents (a full disk, a copy cut short), and what the game kept elsewhere must be rebuilt.
bool LooksLikeForeignFile(const std::string& path) {
    static constexpr char kHeader[] = "SQLite format 3";  // 16 bytes with its terminating zero
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;  // SQLite's open reports it
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char start[sizeof(kHeader)] = {};
    in.read(start, sizeof(start));
    return in.gcount() < static_cast<std::streamsize>(sizeof(kHeader)) ||
           std::memcmp(start, kHeader, sizeof(kHeader)) != 0;
}

std::unique_ptr<KeyValueStore>& SharedSlot() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

KeyValueStore::~KeyValueStore() {
    Close();
}

bool KeyValueStore::Open(const std::string& path) {
    Close();
    path_ = path;
    origin_ = path_ == ":memory:" || !FileSystem::Exists(path_) ? Origin::Created : Origin::Existing;
    std::string error;
    switch (OpenFile(error)) {
        case OpenResult::Ok:
            return true;
        case OpenResult::Damaged:
            origin_ = Origin::Replaced;
            return StartFresh(error);
        case OpenResult::Failed:
            break;
    }
    Log::Error("cannot open key/value store " + path_ + ": " + error);
    Close();
    return false;
}

void KeyValueStore::Close() {
    for (sqlite3_stmt*& statement : statements_) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

KeyValueStore::OpenResult KeyValueStore::OpenFile(std::string& error) {
    if (path_ != ":memory:" && LooksLikeForeignFile(path_)) {
        error = "not an SQLite database";
        return OpenResult::Damaged;
    }
    const bool made = path_ == ":memory:" || !FileSystem::Exists(path_);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        error = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        Close();
        return OpenResult::Failed;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    const auto failed = [&](int failure) {
        error = sqlite3_errmsg(db_);
        Close();
        return IsDamage(failure) ? OpenResult::Damaged : OpenResult::Failed;
    };
    // A store just made holds nothing a power cut could take: its switch to WAL and its table need
    // not wait for the disk (six flushes, about 20 ms).
    if (made && (code = Exec(db_, "PRAGMA synchronous=OFF")) != SQLITE_OK) return failed(code);
    std::string journal;
    if ((code = Exec(db_, "PRAGMA journal_mode=WAL", &journal)) != SQLITE_OK) return failed(code);
    if (journal != "wal" && journal != "memory") {
        Log::Warning("key/value store " + path_ + " runs with journal mode '" + journal + "', not WAL");
    }
    std::string check;
    if ((code = Exec(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return failed(code);
    if (check != "ok") {
        error = "integrity check: " + check;
        Close();
        return OpenResult::Damaged;
    }
    if ((code = Exec(db_, kCreateTable)) != SQLITE_OK) return failed(code);
    // Committed statements survive a crash of the program with synchronous=NORMAL under WAL; only
    // a power cut can lose the last ones, never the file's consistency. FULL would fsync every
    // setter and cost milliseconds each.
    if ((code = Exec(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return failed(code);
    for (int i = 0; i < kStatementCount; ++i) {
        code = sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                                  nullptr);
        // A table of ours that lacks our columns is another program's database: not ours to use.
        if (code != SQLITE_OK) return failed(code == SQLITE_ERROR ? SQLITE_NOTADB : code);
    }
    return OpenResult::Ok;
}

bool KeyValueStore::StartFresh(const std::string& why) {
    Close();
    Log::Error("key/value store " + path_ + " is damaged (" + why + "); moving it aside and starting fresh");
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = path_ + suffix;
        if (FileSystem::Exists(file) && FileSystem::MoveAside(file).empty()) return false;
    }
    std::string error;
    if (OpenFile(error) == OpenResult::Ok) return true;
    Log::Error("cannot start a fresh key/value store at " + path_ + ": " + error);
    Close();
    return false;
}

template <class Bind, class Read>
bool KeyValueStore::Run(Statement which, std::string_view key, const char* verb, Bind bind, Read read) {
    const bool writes = which == kSet || which == kDelete || which == kDeleteAll;
    const auto action = [&] {
        return std::string(verb) + (which == kDeleteAll ? "" : " '" + std::string(key) + "'");
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (db_ == nullptr) {
            if (writes) Log::Error("key/value store " + path_ + " is not open; " + action() + " lost");
            return false;
        }
        sqlite3_stmt* statement = statements_[which];
        if (which != kDeleteAll) BindText(statement, 1, key);
        bind(statement);
        int code = SQLITE_ROW;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) read(statement);
        const std::string error = code == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (code == SQLITE_DONE) return true;
        if (writes) transactionFailed_ = true;
        // Inside a transaction a fresh store would commit only part of the changes: refuse instead.
        if (!IsDamage(code) || attempt > 0 || InTransaction()) {
            Log::Error("key/value store " + path_ + ": " + action() + " failed: " + error);
            return false;
        }
        origin_ = Origin::Replaced;
        if (!StartFresh(error)) return false;
    }
    return false;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    int result = defaultValue;
    Run(
        kGet, key, "reading", [](sqlite3_stmt*) {},
        [&](sqlite3_stmt* row) {
            const int type = sqlite3_column_type(row, 0);
            const sqlite3_int64 value = sqlite3_column_int64(row, 0);
            if (type == SQLITE_INTEGER && value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max()) {
                result = static_cast<int>(value);
            } else {
                Log::Warning("key/value store " + path_ + ": key '" + std::string(key) +
                             "' does not hold an integer; default " + std::to_string(defaultValue) + " used");
            }
        });
    return result;
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
    return Run(
        kSet, key, "writing", [value](sqlite3_stmt* statement) { sqlite3_bind_int64(statement, 2, value); },
        [](sqlite3_stmt*) {});
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::string result(defaultValue);
    Run(
        kGet, key, "reading", [](sqlite3_stmt*) {},
        [&](sqlite3_stmt* row) {
            if (sqlite3_column_type(row, 0) == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
                result.assign(text, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
            } else {
                Log::Warning("key/value store " + path_ + ": key '" + std::string(key) +
                             "' does not hold a text; default used");
            }
        });
    return result;
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return Run(
        kSet, key, "writing", [value](sqlite3_stmt* statement) { BindText(statement, 2, value); },
        [](sqlite3_stmt*) {});
}

bool KeyValueStore::HasKey(std::string_view key) {
    bool found = false;
    Run(
        kHas, key, "looking up", [](sqlite3_stmt*) {}, [&](sqlite3_stmt*) { found = true; });
    return found;
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    return Run(
        kDelete, key, "deleting", [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

bool KeyValueStore::DeleteAll() {
    return Run(
        kDeleteAll, {}, "deleting every key", [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

bool KeyValueStore::Transaction(const std::function<bool()>& writes) {
    if (db_ == nullptr) {
        Log::Error("key/value store " + path_ + " is not open; a transaction was refused");
        return false;
    }
    if (InTransaction()) {
        const bool ok = writes();
        if (!ok) transactionFailed_ = true;
        return ok && !transactionFailed_;
    }
    if (const int code = Exec(db_, "BEGIN IMMEDIATE"); code != SQLITE_OK) {
        Log::Error("key/value store " + path_ + ": cannot begin a transaction: " + sqlite3_errmsg(db_));
        return false;
    }
    transactionDepth_ = 1;
    transactionFailed_ = false;
    bool ok = false;
    try {
        ok = writes();
    } catch (...) {
        transactionDepth_ = 0;
        Exec(db_, "ROLLBACK");
        throw;
    }
    transactionDepth_ = 0;
    if (ok && !transactionFailed_ && Exec(db_, "COMMIT") == SQLITE_OK) return true;
    Log::Warning("key/value store " + path_ + ": a transaction was rolled back");
    Exec(db_, "ROLLBACK");
    return false;
}

KeyValueStore& KeyValueStore::Shared() {
    std::unique_ptr<KeyValueStore>& store = SharedSlot();
    if (!store) {
        store = std::make_unique<KeyValueStore>();
        const std::string path = Application::DataFolder() + "/progress.db";
        if (!store->Open(path)) {
            Log::Error("progress cannot be stored at " + path + "; it is kept in memory for this run only");
            store->Open(":memory:");
            store->origin_ = Origin::Fallback;
            store->path_ = path;
        }
    }
    return *store;
}

void KeyValueStore::SetShared(std::unique_ptr<KeyValueStore> store) {
    SharedSlot() = std::move(store);
}

}  // namespace engine
