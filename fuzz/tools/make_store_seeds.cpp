// make_store_seeds: writes real settings.db files of several shapes into a folder, as the seed
// corpus of the store_file fuzzer, which from random bytes alone never gets past SQLite's header.
//   make_store_seeds OUT_DIR
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// FirstRun writes keys Item1 to Item30; the numbering starts at 1, not 0.
constexpr int kSkinCount = 30;

// The keys a player's store holds after the main menu's first start.
void FirstRun(engine::SettingsStore& store) {
    store.SetInt("totalCoins", 0);
    store.SetString("PlayerName", "小红马");
    store.SetInt("isNameEntered", 0);
    store.SetInt("selectedIndex", -1);
    store.SetInt("Level", 1);
    store.SetInt("SnowLevel", 1);
    store.SetInt("WinterModeUnlocked", 0);
    store.SetInt("ShowInstruction", 0);
    store.SetInt("NoAdds", 0);
    store.SetFloat("Total_Experience", 0.f);
    store.SetFloat("Quest_In_Progress", 1.f);
    store.SetInt("PlayerScore", 0);
    for (int n = 1; n <= kSkinCount; ++n) store.SetInt("Item" + std::to_string(n), 0);
}

// A player some weeks in: trial running, sign-in dates, counters part-way.
void Seasoned(engine::SettingsStore& store) {
    // Starts from the first-run keys and overwrites some, so what is not named below keeps its
    // first value.
    FirstRun(store);
    store.SetInt("totalCoins", 48210);
    store.SetInt("Level", 14);
    store.SetInt("WinterModeUnlocked", 1);
    store.SetFloat("Total_Experience", 2350.f);
    store.SetFloat("Quest_In_Progress", 9.f);
    // Items 1 to 12 become 1, while 13 to 30 stay at 0 from FirstRun.
    for (int n = 1; n <= 12; ++n) store.SetInt("Item" + std::to_string(n), 1);
    store.SetInt("CoinPack2", 2);
    store.SetString("LastRewardTime", "2026-12-20T08:15:02.1234567+08:00");
    store.SetInt("LastReward_2", 5);
    store.SetInt("LastSelectSkinIndex", 3);
}

// Takes each setter to its edges: the 32-bit limits, floats that are not ordinary numbers, an
// empty string, raw bytes and a key outside ASCII.
void EveryKind(engine::SettingsStore& store) {
    store.SetInt("intMin", std::numeric_limits<std::int32_t>::min());
    store.SetInt("intMax", std::numeric_limits<std::int32_t>::max());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("infinity", std::numeric_limits<float>::infinity());
    // Compares equal to 0, so only the sign bit shows whether the store kept it.
    store.SetFloat("negativeZero", -0.f);
    store.SetFloat("denormal", std::numeric_limits<float>::denorm_min());
    store.SetString("empty", "");
    // The explicit length of 6 keeps the zero byte and what follows; without it the string would
    // end after two bytes.
    store.SetString("rawBytes", std::string("\xff\xfe\x00z\xc0\x80", 6));   // stored as a BLOB
    store.SetString("马匹.皮肤", "黑色闪电");
}

// Enough rows for interior pages, long texts for overflow pages, deletes for free pages.
void ManyKeys(engine::SettingsStore& store) {
    // The largest product is 399 * 7919 = 3159681, well inside 32 bits.
    for (int i = 0; i < 400; ++i) store.SetInt("key" + std::to_string(i), i * 7919);
    // Lengths run from 3000 to 6500 in steps of 700, each text filled with its own letter from a
    // to f.
    for (int i = 0; i < 6; ++i) store.SetString("long" + std::to_string(i), std::string(3000 + 700 * i, static_cast<char>('a' + i)));
}

void AfterDeletes(engine::SettingsStore& store) {
    ManyKeys(store);
    // The full set is saved before anything is deleted, so that the deletes act on rows already
    // written.
    store.Save();
    // Removes key0, key3 and so on up to key399: 134 keys go and 266 stay, with gaps spread over
    // the whole set.
    for (int i = 0; i < 400; i += 3) store.DeleteKey("key" + std::to_string(i));
    store.DeleteKey("long2");
}

// Runs SQL on the file through a connection of its own, outside the store, and reports failure on
// stderr.
bool Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed open skips the SQL, and ok then covers both steps.
    bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) std::fprintf(stderr, "make_store_seeds: %s: %s\n", file.c_str(), sqlite3_errmsg(db));
    // SQLite can hand back a connection even when opening fails, so it is closed on both paths,
    // after the error text has been read from it.
    sqlite3_close(db);
    return ok;
}

// One seed to build. Either step may be null: without fill, the SQL runs on a database that SQLite
// itself creates; without sql, the store's file is taken as it is.
struct Shape {
    const char* name;
    std::function<void(engine::SettingsStore&)> fill;   // through the game's own store
    const char* sql;                                    // then by hand, as another tool would
};

} // namespace

// Builds each shape in a work folder of its own and copies the finished database out as NAME.db.
// Returns 2 for a wrong argument count and 1 at the first failure it reports, leaving the seeds
// already copied in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_store_seeds OUT_DIR\n");
        return 2;
    }
    engine::Log::SetStderrEnabled(false);
    const fs::path out = argv[1];
    // In unreadable_rows, CHECK constraints are switched off first so that the mismatched rows can
    // be inserted: 4294967296 is 2^32, one past the largest unsigned 32-bit number, and 1e300 is
    // far above the largest float, about 3.4e38.
    const std::vector<Shape> shapes = {
        {"empty", [](engine::SettingsStore&) {}, nullptr},
        {"first_run", FirstRun, nullptr},
        {"seasoned", Seasoned, nullptr},
        {"every_kind", EveryKind, nullptr},
        {"many_keys", ManyKeys, nullptr},
        {"after_deletes", AfterDeletes, nullptr},
        {"unreadable_rows", FirstRun,
         "PRAGMA ignore_check_constraints=ON;"
         "INSERT INTO settings VALUES ('unknownKind', 'bool', 1), ('wordAsInt', 'int', 'abc'),"
         " ('wideInt', 'int', 4294967296), ('hugeFloat', 'float', 1e300), ('numberAsText', 'text', 5);"},
        {"rollback_journal", Seasoned, "PRAGMA journal_mode=DELETE;"},
        {"extra_objects", FirstRun, "CREATE INDEX settings_kind ON settings (kind); CREATE TABLE notes (line TEXT);"},
        {"other_shape", nullptr, "CREATE TABLE settings (key TEXT, score INTEGER); INSERT INTO settings VALUES ('Level', 3);"},
    };
    std::error_code error;
    fs::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "make_store_seeds: cannot make %s: %s\n", out.c_str(), error.message().c_str());
        return 1;
    }
    for (const Shape& shape : shapes) {
        const fs::path work = out / (std::string(".work-") + shape.name);
        // Clears what an interrupted run may have left; otherwise the store would open the old
        // settings.db and mix its keys into this shape.
        fs::remove_all(work, error);
        fs::create_directories(work, error);
        const fs::path file = work / "settings.db";
        if (shape.fill) {
            auto store = engine::SettingsStore::Open(work);
            shape.fill(*store);
            if (!store->Save()) {
                std::fprintf(stderr, "make_store_seeds: %s: the store did not save\n", shape.name);
                return 1;
            }
        }   // closing folds the journal back into the file: the seed is one file, as the fuzzer writes it
        // Runs after the store has been closed, so the two never have the file open together.
        if (shape.sql && !Exec(file, shape.sql)) return 1;
        // Overwriting lets the tool run again into the same folder.
        fs::copy_file(file, out / (std::string(shape.name) + ".db"), fs::copy_options::overwrite_existing, error);
        if (error) {
            std::fprintf(stderr, "make_store_seeds: %s: %s\n", shape.name, error.message().c_str());
            return 1;
        }
        fs::remove_all(work, error);
    }
    return 0;
}
