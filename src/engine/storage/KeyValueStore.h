#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The player's persistent integers and texts, one SQLite row per key. Every setter is its own
/// committed statement (WAL journal), so a crash keeps each key at its old or its new value.
///
/// A key holds one kind at a time: setting it as the other kind replaces it. Reading an integer
/// key as a text (or a text key as an integer) gives the caller's default and a log warning
/// naming the store and the key; it never converts. A damaged file (an empty one included) is
/// moved aside as `<file>.corrupt` (its -wal and -shm too) with a log line and a fresh store takes
/// its place; `origin()` tells callers so they can rebuild what it held. Main thread only.
class KeyValueStore {
  public:
    /// Where the open store's contents came from.
    enum class Origin {
        Existing,  ///< an existing store file, opened as it was
        Created,   ///< no file was there (or ":memory:" was asked for): a new, empty store
        Replaced,  ///< the file was damaged and moved aside: a new, empty store
        Fallback,  ///< the file could not be used at all: an empty store in memory (`Shared` only)
    };

    KeyValueStore() = default;
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// Opens (creating when missing) the store file at `path`, closing any store open before;
    /// ":memory:" opens one that lives only as long as this object. False, with a log line, when
    /// the file cannot be opened even fresh; the store is then closed and every read gives its
    /// default and every write returns false.
    bool Open(const std::string& path);
    /// Closes the store; its contents are all on disk already.
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    /// The file this store was opened on (for the `Fallback`, the file it could not use).
    const std::string& Path() const { return path_; }
    /// How the last `Open` (or `Shared`) found its file.
    Origin origin() const { return origin_; }

    /// The integer under `key`, or `defaultValue` when the key is absent or holds a text.
    int GetInt(std::string_view key, int defaultValue = 0);
    /// Stores `value` under `key` at once. False (with a log line) when the write failed.
    bool SetInt(std::string_view key, int value);
    /// The text under `key`, or `defaultValue` when the key is absent or holds an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    /// Stores `value` under `key` at once. False (with a log line) when the write failed.
    bool SetString(std::string_view key, std::string_view value);
    /// True when `key` holds a value of either kind.
    bool HasKey(std::string_view key);
    /// Removes `key` (absent keys are fine). False when the write failed.
    bool DeleteKey(std::string_view key);
    /// Removes every key. False when the write failed.
    bool DeleteAll();

    /// Runs `writes` as one transaction: the setters it calls commit together when it returns true
    /// and every one of them succeeded, else none of them takes effect (a crash midway keeps the
    /// old values). A call inside another joins the outer transaction, which then decides. False
    /// when the changes were rolled back or the store is not open.
    bool Transaction(const std::function<bool()>& writes);
    /// True while a `Transaction` runs.
    bool InTransaction() const { return transactionDepth_ > 0; }

    /// The process-wide store the game uses, opened on first use on
    /// `Application::DataFolder()/progress.db` (in memory only, with a log line, when that fails).
    static KeyValueStore& Shared();
    /// Replaces the process-wide store (tests); nullptr makes the next `Shared()` open the default.
    static void SetShared(std::unique_ptr<KeyValueStore> store);

  private:
    enum Statement { kGet, kSet, kHas, kDelete, kDeleteAll, kStatementCount };
    enum class OpenResult { Ok, Damaged, Failed };

    OpenResult OpenFile(std::string& error);
    bool StartFresh(const std::string& why);
    // Runs one cached statement to completion; a damaged store is replaced by a fresh one and the
    // statement run again once. `bind` binds the parameters after the key, `read` sees each row;
    // `verb` names the action in log lines.
    template <class Bind, class Read>
    bool Run(Statement which, std::string_view key, const char* verb, Bind bind, Read read);

    sqlite3* db_ = nullptr;
    std::array<sqlite3_stmt*, kStatementCount> statements_{};
    std::string path_;
    Origin origin_ = Origin::Created;
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;  // a write inside the running transaction failed
};

}  // namespace engine
