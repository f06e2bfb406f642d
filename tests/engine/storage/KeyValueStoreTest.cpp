/*
 * Runs the key/value store against real SQLite files and checks what it keeps, refuses, logs and
 * recovers. The fixture gives a test an unused path and an emptied log, so checks on the log see
 * that test's own messages. Several tests change the file behind the store's back, through a raw
 * SQLite connection or by overwriting bytes, and then look at what the store reads and what it
 * moved aside. Tests of the shared store point CLASHBORN_DATA_DIR at the temporary folder, reset
 * the shared store so that its next use opens there, and undo both before they end.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/TempFolder.h"

namespace {

using engine::FileSystem;
using engine::KeyValueStore;
using engine::Log;

// Runs SQL on a file the way another program would, bypassing the store.
void ExecOn(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper alone; the calling test carries on. It also
    // requires the helper to return void.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The error text belongs to the connection, so it has to be read before the close below.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string ReadBytes(const std::string& path) {
    return FileSystem::ReadText(path, 1 << 24).value_or("<none>");
}

class KeyValueStoreTest : public ::testing::Test {
  protected:
    // The log is shared by the whole process, so lines left by an earlier test would upset the
    // checks for an empty log.
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        // This only names the file. Nothing exists there until a test opens a store or writes to
        // it, which the checks for Origin::Created depend on.
        path = folder / "progress.db";
    }

    // GoogleTest builds a new fixture object for each test, so the folder is constructed anew
    // every time.
    engine::testing::TempFolder folder;
    std::string path;
};

TEST_F(KeyValueStoreTest, ValuesSurviveCloseAndReopen) {
    // Zero, minus one and both ends of the int range are the values most easily confused with
    // "absent" or cut short by a narrower column or conversion.
    const std::pair<std::string, int> ints[] = {{"Coin", 250},
                                                {"Skin Index", 0},
                                                {"Max pass campaign", -1},
                                                {"GEM", INT_MAX},
                                                {"Weapon Index", INT_MIN}};
    // The awkward texts are an empty one, non-ASCII characters, 100000 bytes and an embedded NUL.
    // The last needs the explicit length 3, as a string built from the bare literal would stop at
    // the NUL and hold just "a".
    const std::pair<std::string, std::string> texts[] = {
        {"Skin name", "default"},
        {"day buy vip", ""},
        {"Quest Infor", "{\"Items\":[1,1,1,1,1,1,1,1,1,1]}"},
        {"Is First Game 1111111s111111111111111111111111111100111111111", "ünïcode ✓"},
        {"Item infor", std::string(100000, 'j')},
        {"with nul", std::string("a\0b", 3)},
    };
    {
        // The scope ends this store's life before the second one opens, so the values read below
        // must come from the file.
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_TRUE(store.SetInt("Coin", 99));  // overwritten below: one row per key
        for (const auto& [key, value] : ints) EXPECT_TRUE(store.SetInt(key, value)) << key;
        for (const auto& [key, value] : texts) EXPECT_TRUE(store.SetString(key, value)) << key;
    }
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    // The defaults 7 and "?" match none of the stored values, so a lost key cannot pass as a
    // stored one.
    for (const auto& [key, value] : ints) EXPECT_EQ(store.GetInt(key, 7), value) << key;
    for (const auto& [key, value] : texts) EXPECT_EQ(store.GetString(key, "?"), value) << key;
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(KeyValueStoreTest, AbsentKeysGiveDefaultsAndDeletesRemove) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.GetInt("Coin"), 0);
    EXPECT_EQ(store.GetInt("Coin", 5), 5);
    EXPECT_EQ(store.GetString("Time day"), "");
    EXPECT_FALSE(store.HasKey("Coin"));

    store.SetInt("Coin", 1);
    store.SetString("Time day", "000");
    store.SetInt("Sound", 1);
    EXPECT_TRUE(store.HasKey("Coin"));
    EXPECT_TRUE(store.HasKey("Time day"));
    EXPECT_TRUE(store.DeleteKey("Coin"));
    // Deleting a key that is not there counts as success: the result tells whether the store could
    // do the work, not whether a row went away.
    EXPECT_TRUE(store.DeleteKey("never written"));
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_TRUE(store.HasKey("Sound"));
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("Sound"));
    EXPECT_FALSE(store.HasKey("Time day"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(KeyValueStoreTest, ReadingAKeyAsTheOtherKindGivesTheDefaultWithAWarning) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("Coin", 12);
    store.SetString("Skin name", "42");
    // Neither kind is converted into the other: the integer 12 is not turned into text, and the
    // text "42" is not parsed into 42. The caller's default comes back instead.
    EXPECT_EQ(store.GetString("Coin", "none"), "none");
    EXPECT_TRUE(Log::Contains("key 'Coin' does not hold a text"));
    EXPECT_EQ(store.GetInt("Skin name", -3), -3);
    EXPECT_TRUE(Log::Contains("key 'Skin name' does not hold an integer"));
    EXPECT_TRUE(Log::Contains(path));

    // Writing as the other kind replaces the key.
    store.SetString("Coin", "twelve");
    // There is one row per key whatever its kind, so the text has displaced the integer 12 and an
    // integer read now falls back to 9.
    EXPECT_EQ(store.GetString("Coin"), "twelve");
    EXPECT_EQ(store.GetInt("Coin", 9), 9);
}

TEST_F(KeyValueStoreTest, ValuesWrittenByOtherProgramsThatAreNoIntFallBack) {
    {
        // Opening once creates the file and its table, which the raw INSERT below needs.
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
    }
    // 1099511627776 is 2 to the power 40, a valid SQLite integer that does not fit a 32-bit int.
    // Cutting it to its low 32 bits would give 0, so the default 4 also shows that no such cut
    // took place.
    ExecOn(path, "INSERT INTO entries VALUES('huge', 1099511627776), ('real', 2.5), ('blob', x'00')");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    for (const char* key : {"huge", "real", "blob"}) {
        Log::Clear();
        EXPECT_EQ(store.GetInt(key, 4), 4) << key;
        EXPECT_TRUE(Log::Contains("key '" + std::string(key) + "' does not hold an integer")) << key;
    }
}

TEST_F(KeyValueStoreTest, StoreRunsWithAWriteAheadLog) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("Coin", 1);
    // SQLite deletes the log when the last connection closes cleanly, so this has to be checked
    // while the store is open.
    EXPECT_TRUE(FileSystem::Exists(path + "-wal"));
    std::string mode;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Write-ahead mode is recorded in the database file, so a second connection reports it too.
    // The lambda captures nothing because SQLite takes a plain function pointer; the string
    // travels through the void pointer instead.
    sqlite3_exec(
        db, "PRAGMA journal_mode",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0];
            // Any other value would make sqlite3_exec abort the query.
            return 0;
        },
        &mode, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(mode, "wal");
}

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    // Each case damages the file in its own way, and the loop below then expects the same recovery
    // from all of them.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> damage;
        // A file that is no SQLite database is refused before SQLite reads its log; in a damaged
        // database SQLite itself has already discarded a log that is not valid.
        bool logMovedAside;
    };
    const Case cases[] = {
        {"text file", [](const std::string& file) { FileSystem::WriteTextAtomic(file, "Coin=100\nGEM=5\n"); },
         true},
        {"scribbled pages",
         [](const std::string& file) {
             {
                 // 200 values of 500 bytes make about 100 KB, so the 8192 bytes overwritten below
                 // fall inside the database and not past its end. The scope closes the store
                 // first, which brings the logged pages into the main file.
                 KeyValueStore store;
                 ASSERT_TRUE(store.Open(file));
                 for (int i = 0; i < 200; ++i)
                     store.SetString("key " + std::to_string(i), std::string(500, 'v'));
             }
             // Opening for both input and output keeps the existing content; output alone would
             // truncate the file.
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             // The first 4096 bytes stay intact, including SQLite's 100-byte header, so the file
             // still passes for a database and the damage shows only when later pages are read.
             bytes.seekp(4096);
             const std::string scribble(8192, '\xab');
             bytes.write(scribble.data(), static_cast<std::streamsize>(scribble.size()));
         },
         false},
        {"another program's table",
         [](const std::string& file) {
             // This is a sound SQLite file whose table has the right name but foreign columns, so
             // the store has to look at the table's layout and not just at whether SQLite accepts
             // the file.
             ExecOn(file, "CREATE TABLE entries(a, b); INSERT INTO entries VALUES(1, 2)");
         },
         false},
    };
    for (const Case& c : cases) {
        // Emptying the folder stops the ".corrupt" files of one case from satisfying the checks of
        // the next.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        c.damage(path);
        FileSystem::WriteTextAtomic(path + "-wal", "stale log");
        // The bytes are taken before the store opens the file, so the comparison below shows that
        // the file set aside was not altered on the way.
        const std::string damagedBytes = ReadBytes(path);
        Log::Clear();

        KeyValueStore store;
        ASSERT_TRUE(store.Open(path)) << c.name;
        EXPECT_TRUE(Log::Contains("key/value store " + path + " is damaged")) << c.name;
        EXPECT_EQ(ReadBytes(path + ".corrupt"), damagedBytes) << c.name;
        if (c.logMovedAside) {
            EXPECT_EQ(ReadBytes(path + "-wal.corrupt"), "stale log") << c.name;
        }
        // The scribbled case did write this key, so its absence shows that the store started
        // afresh rather than salvaging rows.
        EXPECT_FALSE(store.HasKey("key 0")) << c.name;
        EXPECT_TRUE(store.SetInt("Coin", 3)) << c.name;
        // Closing and opening again shows that the replacement is a working file at the same path
        // and not a store held in memory.
        store.Close();
        ASSERT_TRUE(store.Open(path)) << c.name;
        EXPECT_EQ(store.GetInt("Coin"), 3) << c.name;
    }
}

// An empty file is a store that lost what it held, so callers must hear of it to rebuild.
TEST_F(KeyValueStoreTest, EmptyFileIsDamageNotANewStore) {
    // SQLite itself accepts a file of zero bytes as a new database, so the store has to notice
    // this case on its own.
    FileSystem::WriteTextAtomic(path, "");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.origin(), KeyValueStore::Origin::Replaced);
    EXPECT_TRUE(store.SetInt("Coin", 1));
    EXPECT_TRUE(FileSystem::Exists(path + ".corrupt"));
    EXPECT_TRUE(Log::Contains("key/value store " + path + " is damaged"));
}

TEST_F(KeyValueStoreTest, OriginTellsANewFileFromAnExistingOne) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.origin(), KeyValueStore::Origin::Created);
    store.SetInt("Coin", 1);
    // Opening again without a Close is allowed: the store lets go of its present file and
    // determines the origin anew.
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.origin(), KeyValueStore::Origin::Existing);
    // This is SQLite's name for a database in memory. It starts empty at every open, hence
    // Created.
    ASSERT_TRUE(store.Open(":memory:"));
    EXPECT_EQ(store.origin(), KeyValueStore::Origin::Created);
}

TEST_F(KeyValueStoreTest, SharedStoreFallsBackToMemoryWhenItsFileCannotBeUsed) {
    ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
    // A folder in the place of the database file cannot be opened as one, which forces the
    // fallback.
    std::filesystem::create_directory(path);
    // Dropping the shared store makes the next Shared() call open one, and by then the variable
    // already points at this folder.
    KeyValueStore::SetShared(nullptr);
    EXPECT_EQ(KeyValueStore::Shared().origin(), KeyValueStore::Origin::Fallback);
    EXPECT_TRUE(KeyValueStore::Shared().SetInt("Coin", 2));
    EXPECT_TRUE(Log::Contains("it is kept in memory for this run only"));
    // The shared store outlives this test unless it is dropped, and later tests would then find
    // the fallback in it.
    KeyValueStore::SetShared(nullptr);
    ::unsetenv("CLASHBORN_DATA_DIR");
}

TEST_F(KeyValueStoreTest, UnopenableStoreReadsDefaultsAndReportsLostWrites) {
    KeyValueStore store;
    // SQLite creates a missing file but not a missing folder, so this open has to fail.
    const std::string unreachable = folder / "missing folder/progress.db";
    EXPECT_FALSE(store.Open(unreachable));
    EXPECT_TRUE(Log::Contains("cannot open key/value store " + unreachable));
    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.GetInt("Coin", 8), 8);
    // A write that cannot be kept returns false and is logged with its key, while the read above
    // quietly gives its default.
    EXPECT_FALSE(store.SetInt("Coin", 1));
    EXPECT_TRUE(Log::Contains("is not open; writing 'Coin' lost"));
}

// A writer killed at an arbitrary moment: every committed setter is kept, the one in flight is
// not half-applied, and the file opens clean. The writer sets every key to its round number in
// a fixed order, so the file must show round R up to some key and round R - 1 after it.
TEST_F(KeyValueStoreTest, KilledWriterLeavesEveryKeyOldOrNew) {
    constexpr int kKeys = 100;
    // The text names both its round and its key, so a value from another round or another key
    // cannot compare equal. The 1500 dots make the writes large enough to spread over many pages.
    const auto text = [](int round, int key) {
        return "round " + std::to_string(round) + " key " + std::to_string(key) + std::string(1500, '.');
    };
    // Different delays stop the writer at different depths of its work. A single delay would try
    // fewer of the possible moments.
    for (const int delayMs : {2, 15, 60}) {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        {
            // Round 0 is written in full first, so a kill during round 1 still leaves an older
            // value for each key. The scope closes the store before the fork, because an SQLite
            // connection must not be carried into a child process.
            KeyValueStore store;
            ASSERT_TRUE(store.Open(path));
            for (int key = 0; key < kKeys; ++key) {
                store.SetInt("count " + std::to_string(key), 0);
                store.SetString("text " + std::to_string(key), text(0, key));
            }
        }
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            KeyValueStore store;
            // _exit skips the exit handlers and buffered output copied from the parent, so the
            // child does not act as a second test run.
            if (!store.Open(path)) ::_exit(2);
            for (int round = 1;; ++round) {
                for (int key = 0; key < kKeys; ++key) {
                    store.SetInt("count " + std::to_string(key), round);
                    store.SetString("text " + std::to_string(key), text(round, key));
                    // One byte tells the parent that key 0 of round 1 is stored. Without this
                    // signal a short delay could kill the child before it wrote anything.
                    if (round == 1 && key == 0) (void)!::write(ready[1], "r", 1);
                }
            }
        }
        ::close(ready[1]);
        char signal = 0;
        // The parent has closed its own write end, so a child that exits early gives end of file.
        // The read then returns 0 and the check fails instead of waiting forever.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The wait above also makes sure that the child is gone, and its file locks with it,
        // before the file is opened here. An early exit with code 2 fails this check.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ran until killed";

        KeyValueStore store;
        Log::Clear();
        ASSERT_TRUE(store.Open(path));
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty log.
        EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
        // Key 0 is written first in a round, so its count gives the newest round reached. The
        // signal from the child guarantees at least 1.
        const int round = store.GetInt("count 0", -1);
        ASSERT_GE(round, 1);
        // Writes in order: count 0, text 0, count 1, text 1 ... ; once one shows the older round,
        // every later one must too.
        bool older = false;
        for (int key = 0; key < kKeys; ++key) {
            const int count = store.GetInt("count " + std::to_string(key), -1);
            // Suppose the kill came in round 5 between count 42 and text 42. Keys up to count 42
            // show 5, text 42 still shows round 4 and sets the flag, and from count 43 on
            // everything must show 4. A 5 after that point would mean that writes were kept out of
            // order.
            older = older || count == round - 1;
            EXPECT_EQ(count, older ? round - 1 : round) << "delay " << delayMs << " key " << key;
            const std::string value = store.GetString("text " + std::to_string(key));
            older = older || value == text(round - 1, key);
            EXPECT_EQ(value, text(older ? round - 1 : round, key)) << "delay " << delayMs << " key " << key;
        }
        EXPECT_FALSE(FileSystem::Exists(path + ".corrupt"));
    }
}

TEST_F(KeyValueStoreTest, SharedStoreOpensInTheDataFolderAndCanBeReplaced) {
    ::setenv("CLASHBORN_DATA_DIR", folder.Path().c_str(), 1);
    KeyValueStore::SetShared(nullptr);
    EXPECT_EQ(KeyValueStore::Shared().Path(), folder / "progress.db");
    KeyValueStore::Shared().SetInt("Coin", 5);

    auto replacement = std::make_unique<KeyValueStore>();
    ASSERT_TRUE(replacement->Open(":memory:"));
    // Ownership moves into the shared slot on the next line, so the address is kept to recognise
    // the object afterwards.
    KeyValueStore* raw = replacement.get();
    KeyValueStore::SetShared(std::move(replacement));
    EXPECT_EQ(&KeyValueStore::Shared(), raw);
    EXPECT_EQ(KeyValueStore::Shared().GetInt("Coin"), 0);

    KeyValueStore::SetShared(nullptr);
    // The replacement lived in memory and left the file alone, so opening the data folder again
    // finds the 5 written earlier.
    EXPECT_EQ(KeyValueStore::Shared().GetInt("Coin"), 5);
    KeyValueStore::SetShared(nullptr);
    ::unsetenv("CLASHBORN_DATA_DIR");
}

}  // namespace

namespace {

TEST_F(KeyValueStoreTest, DamageFoundWhileOpenStartsAFreshStoreAndKeepsTheWrite) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    // As SQLite moves the log into the main file at the last close, closing here puts the rows
    // where the overwriting below reaches them.
    for (int i = 0; i < 200; ++i) store.SetString("key " + std::to_string(i), std::string(500, 'v'));
    store.Close();
    ASSERT_TRUE(store.Open(path));
    {
        // The file is overwritten under the open store, so the damage can only come to light
        // during a later call and not in Open.
        std::fstream bytes(path, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(4096);
        const std::string scribble(8192, '\xab');
        bytes.write(scribble.data(), static_cast<std::streamsize>(scribble.size()));
    }
    // Another connection's write (of the header page only) makes the open store drop its cached pages and
    // read the file.
    ExecOn(path, "PRAGMA user_version = 1");
    Log::Clear();
    // The write meets the damage, the store replaces its file and stores the value there, so the
    // caller still gets true.
    EXPECT_TRUE(store.SetInt("key 3", 7));
    EXPECT_TRUE(Log::Contains("key/value store " + path + " is damaged"));
    EXPECT_TRUE(FileSystem::Exists(path + ".corrupt"));
    EXPECT_EQ(store.GetInt("key 3"), 7);
}

}  // namespace

TEST_F(KeyValueStoreTest, TransactionKeepsAllOrNothingAndNestedCallsJoinTheOuterOne) {
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        ASSERT_TRUE(store.SetInt("Coin", 500));
        // The callback's result decides: true commits, false rolls back. Joining the setters with
        // && lets a single failed write refuse the whole transaction.
        EXPECT_TRUE(store.Transaction(
            [&] { return store.SetInt("Coin", 300) && store.SetString("Item infor", "sword"); }));
        EXPECT_FALSE(store.Transaction([&] {
            store.SetInt("Coin", 0);
            store.SetString("Item infor", "sword, ring");
            return false;  // e.g. the price turned out too high
        }));
        // An inner refusal rolls back the outer transaction too.
        EXPECT_FALSE(store.Transaction([&] {
            // The outer callback passes on the inner refusal, so the 1 written here must not be
            // left behind.
            store.SetInt("Coin", 1);
            return store.Transaction([] { return false; });
        }));
        EXPECT_FALSE(store.InTransaction());
    }
    // A second store reads what reached the file. Coin went from 500 to 300 in the one accepted
    // transaction, so a 0, a 1 or "sword, ring" would be a leftover of a refused one.
    KeyValueStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.GetInt("Coin"), 300);
    EXPECT_EQ(store.GetString("Item infor"), "sword");
}
