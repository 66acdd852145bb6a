/*
 * Checks the settings store against real files: values set and saved must come back after a
 * reopen, and damage, read-only places or a killed process must not cost what was saved. Tests
 * drive the store through Open, the setters, Save and another Open, and use raw bytes or a second
 * SQLite connection to prepare the file or look at it from outside. They share the fixture's data
 * folder and a memory log sink, which shows what the store said. Children made with fork stand in
 * for a process without write rights and for one that dies without closing.
 */
#include "engine/store/SettingsStore.h"

#include "engine/log/Log.h"
#include "engine/store/TemporaryFolder.h"
#include "support/RunCommand.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::SettingsStore;

namespace {

using Stored = std::variant<std::int32_t, float, std::string>;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so callers compare against known content.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Replaces the whole content. The unnamed stream is destroyed at the end of this statement, so
    // the bytes are flushed and the file is closed before the function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

// A second connection, as another tool would open the file.
void ExecSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The text belongs to SQLite and is copied before it is freed. The check on rc comes last
    // because ASSERT_EQ returns at once and would skip the free and the close.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

int CountRows(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    // Stays -1 when opening, preparing or stepping fails, so a failure cannot pass for an empty
    // table, which gives 0.
    int rows = -1;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM settings", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        rows = sqlite3_column_int(statement, 0);
    }
    // The statement has to be finalized before the close, which would otherwise be refused as
    // busy. Both calls accept null, so the early failures need no branch of their own.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Runs body in a child process for which the test's files are read-only. Permission bits do not
// stop root, and the tests may run as root: the child then becomes the unprivileged user
// "nobody", for whom the root-owned folder and file cannot be written. What body reports comes
// back as text; nullopt when the child could not give up root.
std::optional<std::string> InChildThatCannotWrite(const std::function<std::string()>& body) {
    constexpr uid_t kNobody = 65534;
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(fds[0]);
        // The user id goes last: once it is given up, the process may no longer change its groups.
        // Exit code 3 is kept for this failure, and the parent turns it into nullopt.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        // The body works on the child's copy of memory, so nothing it changes, the log sink
        // included, is seen by the parent. Whatever a test wants to know must be in the returned
        // text.
        const std::string report = body();
        const bool whole = write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        // _exit skips destructors of the test's objects and exit handlers, so the child does not
        // remove the scratch folder or report as a second test run.
        _exit(whole ? 0 : 1);
    }
    // The parent must drop its own copy of the write end, or the read loop below would wait
    // forever for an end of file.
    close(fds[1]);
    std::string report;
    char buffer[4096];
    // Drained before waitpid: a report larger than the pipe can hold would otherwise leave the
    // child stuck in write and the parent stuck waiting for it.
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(got));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed: " + report;
    return report;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch.emplace(std::string("store-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        root = scratch->Path();
        data = root / "player" / "data";   // missing on purpose: Open must make it
        engine::Log::AddSink(sink);
    }

    void TearDown() override {
        engine::Log::RemoveSink(sink);
        std::error_code error;
        // A test may have left the folder read-only, which would stop its content from being
        // removed, so the owner's rights are given back first. The error is ignored because the
        // folder may not exist.
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, error);
        scratch.reset();
    }

    std::unique_ptr<SettingsStore> Open() const { return SettingsStore::Open(data); }

    // Lists the files set aside, sorted by path. SQLite's companion files are left out so that a
    // store moved together with its journal counts once. With no data folder the iterator starts
    // at its end and the list is empty.
    std::vector<fs::path> DamagedFiles() const {
        std::vector<fs::path> found;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(data, error)) {
            const std::string name = entry.path().filename().string();
            const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.find(".damaged-") != std::string::npos && !companion) found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    std::optional<engine::TemporaryFolder> scratch;   // the test's own, the player's folder inside it
    fs::path root;
    fs::path data;
    std::shared_ptr<engine::MemorySink> sink = std::make_shared<engine::MemorySink>();
};

// Every kind, its edges and awkward bytes survive a close and a reopen bit for bit.
TEST_F(SettingsStoreTest, EveryKindRoundTripsAcrossReopen) {
    // The explicit length 6 keeps the zero byte in "rawBytes" and the three bytes behind it;
    // without it the string would stop after two. The last key would break out of its quotes if
    // keys were pasted into SQL text instead of being bound.
    const std::vector<std::pair<std::string, Stored>> cases = {
        {"coins", 1250},
        {"debt", -42},
        {"intMin", std::numeric_limits<std::int32_t>::min()},
        {"intMax", std::numeric_limits<std::int32_t>::max()},
        {"volume", 0.1f},
        {"negativeZero", -0.0f},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"floatMax", std::numeric_limits<float>::max()},
        {"floatLowest", std::numeric_limits<float>::lowest()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"playerName", std::string("骑手小明")},
        {"emoji", std::string("🏇 gallop")},
        {"empty", std::string()},
        {"rawBytes", std::string("\xff\xfe\x00z\xc0\x80", 6)},
        {"马匹.皮肤", std::string("黑色闪电")},
        {"x'); DROP TABLE settings; --", 7},
    };

    auto store = Open();
    ASSERT_TRUE(fs::exists(store->FilePath()));
    EXPECT_EQ(store->FilePath(), data / "settings.db");
    for (const auto& [key, value] : cases) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) store->SetInt(key, *number);
        if (const auto* real = std::get_if<float>(&value)) store->SetFloat(key, *real);
        if (const auto* text = std::get_if<std::string>(&value)) store->SetString(key, *text);
    }
    // Kept out of the table because NaN has many bit patterns and is not equal to itself; it gets
    // a check of its own with isnan.
    store->SetFloat("notANumber", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->PendingChanges(), 0);
    // Closes the first store before the next opens, so the values below must come from the file.
    store.reset();

    store = Open();
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(store->HasKey(key));
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            // The fallbacks 99, 99.f and "?" are not among the stored values, so a lost value
            // cannot pass as a match.
            EXPECT_EQ(store->GetInt(key, 99), *number);
        } else if (const auto* real = std::get_if<float>(&value)) {
            // Compared as bits because -0.0f == 0.0f holds for numbers, and a lost sign would go
            // unnoticed.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat(key, 99.f)), std::bit_cast<std::uint32_t>(*real));
        } else {
            EXPECT_EQ(store->GetString(key, "?"), std::get<std::string>(value));
        }
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("notANumber")));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(sink->Lines().empty()) << sink->Lines().front().text;
}

// A throw-away store skips only the waits for the disk: what it saves still reads back.
TEST_F(SettingsStoreTest, AThrowawayStoreSavesWithoutWaitingForTheDiskAndAKeptOneWaits) {
    EXPECT_TRUE(Open()->SavesReachTheDisk());
    {
        // The inner scope closes this store before the file is opened again.
        auto store = SettingsStore::Open(data, engine::StoreDurability::Throwaway);
        EXPECT_FALSE(store->SavesReachTheDisk());
        store->SetInt("Level", 7);
        ASSERT_TRUE(store->Save());
    }
    auto reopened = SettingsStore::Open(data, engine::StoreDurability::Throwaway);
    EXPECT_FALSE(reopened->SavesReachTheDisk()) << "the sync mode belongs to each connection";
    EXPECT_EQ(reopened->GetInt("Level"), 7);
    EXPECT_TRUE(Open()->SavesReachTheDisk()) << "a later kept open of the same file syncs again";
    EXPECT_FALSE(SettingsStore::OpenToRead(data)->SavesReachTheDisk()) << "nothing is written";
}

TEST_F(SettingsStoreTest, ReadOfAnotherKindGivesTheFallback) {
    auto store = Open();
    store->SetInt("asInt", 5);
    store->SetFloat("asFloat", 2.5f);
    store->SetString("asText", "12");
    // The first pass reads what the setters left in memory. Its last lines save and reopen, so the
    // second pass repeats the same reads on values that came from the file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
        // No conversion is tried between kinds, not even where it would work: the integer 5 is not
        // read as 5.0, nor the text "12" as 12.
        EXPECT_EQ(store->GetFloat("asInt", -1.f), -1.f);
        EXPECT_EQ(store->GetString("asInt", "none"), "none");
        EXPECT_EQ(store->GetInt("asFloat", -1), -1);
        EXPECT_EQ(store->GetString("asFloat", "none"), "none");
        EXPECT_EQ(store->GetInt("asText", -1), -1);
        EXPECT_EQ(store->GetFloat("asText", -1.f), -1.f);
        EXPECT_EQ(store->GetInt("missing", -1), -1);
        ASSERT_TRUE(store->Save());
        // Open runs before the assignment destroys the old store, so two connections hold the file
        // for a moment. Tests that need a real close first call reset.
        store = Open();
    }
}

TEST_F(SettingsStoreTest, WritingAnotherKindReplacesTheKey) {
    auto store = Open();
    store->SetInt("best", 3);
    ASSERT_TRUE(store->Save());
    store->SetString("best", "three");
    ASSERT_TRUE(store->Save());
    store = Open();
    EXPECT_EQ(store->GetInt("best", -1), -1);
    EXPECT_EQ(store->GetString("best"), "three");
    // One row shows that a key is unique across kinds: the text took the integer's place instead
    // of being added beside it.
    EXPECT_EQ(CountRows(store->FilePath()), 1);
}

TEST_F(SettingsStoreTest, UnsavedChangesAreLostAndSavedOnesKept) {
    auto store = Open();
    store->SetInt("kept", 1);
    ASSERT_TRUE(store->Save());
    store->SetInt("kept", 2);
    store->SetInt("never", 3);
    store->SetInt("never", 4);
    // Counts changed keys, not calls: three writes touched "kept" and "never", which makes 2.
    EXPECT_EQ(store->PendingChanges(), 2);
    // Destroying the store does not save, so both pending changes are dropped here.
    store.reset();

    store = Open();
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("never"));
    EXPECT_EQ(store->PendingChanges(), 0);
}

TEST_F(SettingsStoreTest, WritingTheStoredValueAgainIsNoChange) {
    auto store = Open();
    store->SetInt("lap", 1);
    store->SetFloat("speed", -0.0f);
    ASSERT_TRUE(store->Save());
    store->SetInt("lap", 1);
    EXPECT_EQ(store->PendingChanges(), 0);
    // A comparison with == would call this no change and keep the negative zero in the file.
    store->SetFloat("speed", 0.0f);   // equal as numbers, yet another value
    EXPECT_EQ(store->PendingChanges(), 1);
}

TEST_F(SettingsStoreTest, DeletesReachTheFileOnSave) {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetString("c", "three");
    ASSERT_TRUE(store->Save());

    store->DeleteKey("a");
    // Deleting a key that is not there leaves nothing to save, so the count below is 1 and not 2.
    store->DeleteKey("neverThere");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", -1), -1);
    EXPECT_EQ(store->PendingChanges(), 1);
    ASSERT_TRUE(store->Save());
    store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    EXPECT_EQ(CountRows(store->FilePath()), 2);

    store->DeleteAll();
    // Set after DeleteAll but saved together with it: the save has to clear the old rows first and
    // then write this one, or the new value would be wiped too.
    store->SetInt("afterReset", 9);
    EXPECT_FALSE(store->HasKey("b"));
    ASSERT_TRUE(store->Save());
    store = Open();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("afterReset"), 9);
    EXPECT_EQ(CountRows(store->FilePath()), 1);
}

// A save that fails part-way must leave no row behind and keep everything for the next try.
TEST_F(SettingsStoreTest, FailedSaveWritesNothingAndRetries) {
    auto store = Open();
    const fs::path file = store->FilePath();
    // Lets three rows in, then refuses: the failure lands in the middle of the transaction.
    ExecSql(file, "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN (SELECT count(*) FROM settings) >= 3 "
                  "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
    // The inserts for three keys pass and the fourth is refused, so the save fails with rows
    // already written inside its transaction.
    for (int i = 0; i < 6; ++i) store->SetInt("key" + std::to_string(i), i);

    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(sink->Contains(LogLevel::Error, "refused by the test"));
    EXPECT_EQ(store->PendingChanges(), 6);
    // Zero and not three: the rollback has to take back the rows that went in before the refusal.
    EXPECT_EQ(CountRows(file), 0);

    // This second connection can change the schema only if the failed save has ended its
    // transaction; a write lock still held would make the statement fail as busy.
    ExecSql(file, "DROP TRIGGER refuse;");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->PendingChanges(), 0);
    store = Open();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(store->GetInt("key" + std::to_string(i), -1), i);
}

// Rows another build or a hand edit left behind are skipped one by one; the file is kept.
TEST_F(SettingsStoreTest, UnreadableRowsAreSkippedNotTheFile) {
    auto store = Open();
    store->SetInt("good", 1);
    ASSERT_TRUE(store->Save());
    const fs::path file = store->FilePath();
    store.reset();
    ExecSql(file, "PRAGMA ignore_check_constraints=ON;"
                  "INSERT INTO settings VALUES ('unknownKind', 'bool', 1);"
                  "INSERT INTO settings VALUES ('wordAsInt', 'int', 'abc');"
                  "INSERT INTO settings VALUES ('wideInt', 'int', 4294967296);"
                  "INSERT INTO settings VALUES ('hugeFloat', 'float', 1e300);"
                  "INSERT INTO settings VALUES ('numberAsText', 'text', 5);");

    store = Open();
    EXPECT_EQ(store->GetInt("good"), 1);
    for (const char* key : {"unknownKind", "wordAsInt", "wideInt", "hugeFloat", "numberAsText"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store->HasKey(key));
        // Each skipped row is named by its key in a warning of its own, so a player's lost value
        // can be traced.
        EXPECT_TRUE(sink->Contains(LogLevel::Warning, key));
    }
    EXPECT_FALSE(sink->Contains(LogLevel::Error, ""));
    EXPECT_TRUE(DamagedFiles().empty());

    // Writing such a key replaces the bad row; deleting one removes it.
    store->SetInt("wordAsInt", 4);
    store->DeleteKey("unknownKind");
    // The store did not hold either key, yet both count as changes: it has to remember that rows
    // for them exist in the file, unlike a key that was never there.
    EXPECT_EQ(store->PendingChanges(), 2);
    ASSERT_TRUE(store->Save());
    // Six rows were in the file, "good" and five bad ones. One bad row was replaced and one
    // removed, which leaves 5.
    EXPECT_EQ(CountRows(file), 5);
    // Must clear the whole table, including the three bad rows still in it that the store does not
    // show as keys.
    store->DeleteAll();
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(CountRows(file), 0);
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideWithItsBytes) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& file) {
             std::string bytes;
             // A fixed formula gives the same bytes on each run: the first is 0, the second 7919 %
             // 251 = 138. That cannot be mistaken for the header text of an SQLite file.
             for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) % 251);
             WriteBytes(file, bytes);
         }},
        {"settings table of another shape",
         [](const fs::path& file) { ExecSql(file, "CREATE TABLE settings (key TEXT, score INTEGER); INSERT INTO settings VALUES ('a', 1);"); }},
        {"another program's database",
         [](const fs::path& file) { ExecSql(file, "CREATE TABLE scores (name TEXT, points INTEGER);"); }},
        {"store with a torn page",
         [](const fs::path& file) {
             {
                 // The inner scope closes the store, and closing the last connection folds the
                 // write-ahead journal into the main file, whose bytes are then read and damaged.
                 auto store = SettingsStore::Open(file.parent_path());
                 // 300 values of 40 bytes are 12000 bytes before keys and kinds are added, enough
                 // to push the file past the three pages of 4096 required below.
                 for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
                 ASSERT_TRUE(store->Save());
             }
             std::string bytes = ReadBytes(file);
             ASSERT_GT(bytes.size(), 3u * 4096u);
             // Overwrites offsets 4104 up to 12288. Page 1 stays whole, so the file still looks
             // like a database and the damage shows only when the pages behind it are read.
             std::fill(bytes.begin() + 4096 + 8, bytes.begin() + 3 * 4096, '\x5a');   // keep the header, wreck pages 2-3
             WriteBytes(file, bytes);
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::create_directories(data);
        sink->Clear();
        const fs::path file = data / "settings.db";
        c.make(file);
        // An ASSERT inside make returns from that lambda alone, so the loop has to look for the
        // failure itself.
        if (HasFatalFailure()) return;
        // Read before Open, which moves the file away and puts a new one under its name.
        const std::string original = ReadBytes(file);

        auto store = Open();
        const std::vector<fs::path> damaged = DamagedFiles();
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_EQ(ReadBytes(damaged[0]), original);
        EXPECT_TRUE(sink->Contains(LogLevel::Error, damaged[0].string()));
        EXPECT_EQ(store->MovedAside(), damaged[0]);
        EXPECT_TRUE(store->Usable());

        // "a" is the key in the table of another shape; nothing from a file set aside is carried
        // over.
        EXPECT_FALSE(store->HasKey("a"));
        store->SetInt("fresh", 11);
        ASSERT_TRUE(store->Save());
        // Opening the replacement again must find it sound: the count of files set aside stays at
        // 1.
        store = Open();
        EXPECT_EQ(store->GetInt("fresh"), 11);
        EXPECT_EQ(DamagedFiles().size(), 1u);
    }
}

// A player's store on a read-only card or in a read-only folder is still theirs: it is read in
// full, the game says once that it cannot save, and nothing is moved or changed. Only a file
// that is not a readable store is set aside, and in a read-only folder not even that.
TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenIsReadAndNeverMovedAside) {
    struct Case {
        const char* name;
        bool readOnlyFolder;
        bool readOnlyFile;
        bool leaveJournal;   // the last run was killed before its journal went back into the file
        bool damaged;
        // Text that the first line logged in the child must contain.
        const char* says;
    };
    const Case cases[] = {
        {"read-only folder", true, false, false, false, "cannot be written"},
        {"read-only file", false, true, false, false, "cannot be written"},
        {"read-only file and folder", true, true, false, false, "cannot be written"},
        {"read-only folder with the last run's journal", true, false, true, false, "cannot be written"},
        {"damaged file in a read-only folder", true, false, false, true, "nor moved aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // The case before may have left the folder read-only, and its content could then not be
        // removed. On the first pass there is no folder yet, so the error is ignored.
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(data);
        fs::create_directories(data);
        const fs::path file = data / "settings.db";
        if (c.damaged) {
            WriteBytes(file, std::string(4096, 'D'));
        } else if (c.leaveJournal) {
            // A child is needed because a store in this process would be closed at the end of its
            // scope, and that close would fold the journal back into the file.
            const pid_t writer = fork();
            ASSERT_GE(writer, 0);
            if (writer == 0) {
                auto store = SettingsStore::Open(data);
                store->SetInt("Level", 7);
                store->SetString("PlayerName", "小红马");
                _exit(store->Save() ? 0 : 1);   // no close: the save stays in the journal
            }
            int status = 0;
            ASSERT_EQ(waitpid(writer, &status, 0), writer);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            // Makes sure the setup worked: without the journal file this case would only repeat
            // the plain read-only folder.
            ASSERT_TRUE(fs::exists(file.string() + "-wal"));
        } else {
            auto store = Open();
            store->SetInt("Level", 7);
            store->SetString("PlayerName", "小红马");
            ASSERT_TRUE(store->Save());
        }
        const std::string original = ReadBytes(file);
        // Whatever is not read-only here others may write too, so that only the bits meant to
        // stop the child do.
        fs::permissions(file, c.readOnlyFile ? fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read
                                             : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                   fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
        if (!c.readOnlyFolder) fs::permissions(data, fs::perms::all);
        // Read and execute let the child list the folder and open files in it, but not create,
        // rename or delete entries, and SQLite's companion files are such entries.
        if (c.readOnlyFolder) fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        // The child inherits the sink as it is at the fork, so lines from the setup would
        // otherwise end up in its report.
        sink->Clear();

        const std::optional<std::string> seen = InChildThatCannotWrite([&] {
            auto store = Open();
            // The report is one line of fields parted by "|", then one line per log entry with its
            // level letter, such as "7|小红马|not saved|not saved|read-only" followed by "W ...". The
            // second Save shows whether the complaint is repeated.
            std::string report = std::to_string(store->GetInt("Level", -1)) + "|" + store->GetString("PlayerName", "?") + "|";
            store->SetInt("Level", 8);
            report += store->Save() ? "saved" : "not saved";
            report += store->Save() ? "|saved" : "|not saved";
            report += store->Writable() ? "|writable" : "|read-only";
            for (const auto& line : sink->Lines())
                report += std::string("\n") + (line.level == LogLevel::Error ? "E " : line.level == LogLevel::Warning ? "W " : "I ") + line.text;
            return report;
        });
        if (!seen) GTEST_SKIP() << "the test runs as root and cannot become an unprivileged user";
        // Without a log line find gives npos, so read takes the whole report and lines stays
        // empty.
        const std::string read = seen->substr(0, seen->find('\n'));
        const std::string lines = seen->substr(read.size());
        if (c.damaged) {
            // -1 and "?" are the fallbacks: nothing could be read, and the store still answers
            // instead of failing.
            EXPECT_EQ(read, "-1|?|not saved|not saved|read-only");
            EXPECT_EQ(lines.find("\nE "), 0u) << *seen;
        } else {
            EXPECT_EQ(read, "7|小红马|not saved|not saved|read-only");
            EXPECT_EQ(std::count(seen->begin(), seen->end(), '\n'), 1) << *seen;   // said once, not at every save
            EXPECT_EQ(lines.find("\nW "), 0u) << *seen;
        }
        // lines begins with a line break, so the search for the end of the first entry starts at
        // 1.
        EXPECT_NE(lines.substr(0, lines.find('\n', 1)).find(c.says), std::string::npos) << *seen;
        EXPECT_EQ(ReadBytes(file), original);
        EXPECT_TRUE(DamagedFiles().empty());
    }
}

// A store with no file behind it (a folder or a dangling link where the file should be) says
// so once at the open; a game saves often, and each save adds nothing the player can use.
TEST_F(SettingsStoreTest, AStoreWithNoFileBehindItSaysSoOnceNotAtEverySave) {
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a dangling link");
        fs::remove_all(data);
        fs::create_directories(data);
        // The link in the other case points into a folder that does not exist, so SQLite cannot
        // create the file through it either.
        if (folder) fs::create_directories(data / "settings.db");
        else fs::create_symlink(root / "nowhere" / "settings.db", data / "settings.db");
        sink->Clear();
        auto store = Open();
        store->SetInt("Level", 2);
        EXPECT_FALSE(store->Save());
        EXPECT_FALSE(store->Save());
        // One line in total after the open and two failed saves.
        EXPECT_EQ(sink->Lines().size(), 1u);
        EXPECT_TRUE(sink->Contains(LogLevel::Error, "settings will not be saved"));
        EXPECT_FALSE(store->Usable());
        EXPECT_FALSE(store->Problem().empty());
        EXPECT_TRUE(store->MovedAside().empty());
        // A failed save keeps the change pending, even where no later save can succeed.
        EXPECT_EQ(store->PendingChanges(), 1);
    }
}

// A look at the store, as a tool takes it, reads what was saved and changes nothing on disk.
TEST_F(SettingsStoreTest, ALookAtTheStoreReadsItAndMakesMovesOrWritesNothing) {
    // SetUp only names the data folder, so nothing exists at this path yet.
    auto missing = SettingsStore::OpenToRead(data);
    EXPECT_TRUE(missing->Entries().empty());
    EXPECT_TRUE(missing->Problem().empty()) << "no file is an empty store, not a fault";
    EXPECT_FALSE(fs::exists(data)) << "no folder is made";

    {
        auto store = Open();
        store->SetInt("Level", 7);
        ASSERT_TRUE(store->Save());
        auto live = SettingsStore::OpenToRead(data);   // while the game holds it, journal and all
        EXPECT_EQ(live->GetInt("Level"), 7);
        // Setting a value works in memory; it is Save that refuses, and the reads below show that
        // 8 did not reach the file.
        live->SetInt("Level", 8);
        EXPECT_FALSE(live->Save());
    }
    EXPECT_EQ(SettingsStore::OpenToRead(data)->GetInt("Level"), 7);
    EXPECT_EQ(Open()->GetInt("Level"), 7);

    const fs::path file = data / "settings.db";
    // The same kind of damage makes Open move the file aside and log an error; a store opened to
    // read reports it through Problem alone.
    WriteBytes(file, std::string(4096, 'D'));
    sink->Clear();
    auto damaged = SettingsStore::OpenToRead(data);
    EXPECT_FALSE(damaged->Problem().empty());
    EXPECT_FALSE(damaged->Usable());
    EXPECT_TRUE(DamagedFiles().empty());
    EXPECT_EQ(ReadBytes(file), std::string(4096, 'D'));
    EXPECT_TRUE(sink->Lines().empty());
}

TEST_F(SettingsStoreTest, DamagedFilesNeverReplaceEachOther) {
    fs::create_directories(data);
    const fs::path file = data / "settings.db";
    WriteBytes(file, std::string(4096, 'A'));
    std::unique_ptr<SettingsStore> store = Open();
    // Closes the replacement store before its file is overwritten, so that its close cannot touch
    // the new bytes.
    store.reset();
    WriteBytes(file, std::string(4096, 'B'));
    store = Open();

    const std::vector<fs::path> damaged = DamagedFiles();
    ASSERT_EQ(damaged.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(damaged[0]), ReadBytes(damaged[1])};
    // The names need not sort in the order the files were damaged, so the contents are sorted
    // before they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], std::string(4096, 'A'));
    EXPECT_EQ(contents[1], std::string(4096, 'B'));
}

TEST_F(SettingsStoreTest, FileReadsInTheSqliteShell) {
    if (!testing_support::HaveProgram("sqlite3")) GTEST_SKIP() << "the sqlite3 shell is not installed";
    // The store stays open while the shell reads, so saved values must be visible to another
    // process and not only after a close.
    auto store = Open();
    store->SetInt("laps", -7);
    store->SetFloat("volume", 0.5f);
    store->SetString("rider", "赛马");
    ASSERT_TRUE(store->Save());

    // The shell parts the two columns with "|". 0.5 has an exact binary form, so it prints without
    // rounding digits.
    const std::pair<const char*, const char*> cases[] = {{"laps", "int|-7"}, {"volume", "float|0.5"}, {"rider", "text|赛马"}};
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(key);
        // The path stands in single quotes and the SQL in double quotes, which leaves single
        // quotes free for the key inside the SQL.
        const std::string command = "sqlite3 '" + store->FilePath().string() + "' \"SELECT kind, value FROM settings WHERE key='" +
                                    key + "'\"";
        const testing_support::CommandOutput shell = testing_support::RunCommand(command);
        EXPECT_EQ(shell.code, 0) << shell.text;
        std::string output = shell.text;
        while (!output.empty() && output.back() == '\n') output.pop_back();
        EXPECT_EQ(output, expected);
    }
}

// A child saves a counter into several keys in a loop and is killed at a random moment. Every
// save it saw succeed must be in the file, every save must be whole, and the file must open.
TEST_F(SettingsStoreTest, KillAtAnyMomentKeepsEverySavedValue) {
    // Seeded afresh on each run, so the kills, 0 to 20 milliseconds after the fork, land at
    // different points of opening and saving.
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    // The highest value found so far. The data folder is kept between rounds, so the counter goes
    // on from there and must not fall back.
    std::int32_t previous = 0;

    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // Opened after the fork because an SQLite connection must not be carried into a child.
            // The parent's store below lives for one round, so it is closed before the next fork.
            auto store = SettingsStore::Open(data);
            std::int32_t counter = store->GetInt("a");
            for (;;) {
                ++counter;
                // All five keys take the same counter before a single Save, so any difference
                // between them in the file would reveal a save that was only partly written.
                store->SetInt("a", counter);
                store->SetFloat("f", static_cast<float>(counter));
                store->SetString("s", std::to_string(counter));
                store->SetInt("b", counter);
                store->SetInt("c", counter);
                // The counter is reported only after Save returned true, so each number in the
                // pipe is one the file is bound to hold.
                if (store->Save() && write(fds[1], &counter, sizeof counter) != sizeof counter) _exit(1);
            }
        }

        // With this copy closed, the read loop meets the end of the pipe once the child is dead.
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        // SIGKILL cannot be caught, so the child gets no chance to close the store or roll
        // anything back.
        kill(child, SIGKILL);
        int status = 0;
        // The child has to be gone before the file is opened, so that its locks no longer stand in
        // the way.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
        std::string reported;
        char buffer[4096];
        for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) reported.append(buffer, static_cast<std::size_t>(got));
        close(fds[0]);
        // Stays 0 when the child was killed before its first report.
        std::int32_t lastSaved = 0;
        if (reported.size() >= sizeof lastSaved) {
            // Picks the last whole number and drops a partial tail: 14 bytes hold three numbers of
            // 4 bytes, so the copy starts at offset 8.
            std::memcpy(&lastSaved, reported.data() + (reported.size() / sizeof lastSaved - 1) * sizeof lastSaved, sizeof lastSaved);
        }

        auto store = Open();
        ASSERT_TRUE(DamagedFiles().empty());
        ASSERT_FALSE(sink->Contains(LogLevel::Error, ""));
        const std::int32_t a = store->GetInt("a");
        // At least, not equal: the kill can fall between a finished save and its report, and the
        // file is then one ahead of lastSaved.
        ASSERT_GE(a, std::max(lastSaved, previous));
        ASSERT_EQ(store->GetInt("b"), a);
        ASSERT_EQ(store->GetInt("c"), a);
        ASSERT_EQ(store->GetFloat("f"), static_cast<float>(a));
        // The fallback "0" covers a round in which nothing has been saved yet and a is 0.
        ASSERT_EQ(store->GetString("s", "0"), std::to_string(a));
        previous = a;
    }
    EXPECT_GT(previous, 0) << "no round ever saved: the child never ran long enough to test anything";
}

} // namespace
