#include "engine/store/SettingsStore.h"

#include "engine/compat/LibraryFallbacks.h"
#include "engine/log/Format.h"
#include "engine/log/Log.h"
#include "engine/store/LastingStorage.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr const char* fileName = "settings.db";
constexpr int busyTimeoutMs = 200;     // how long a Save waits for another writer before it fails
constexpr int maxDamagedNames = 1000;  // tries at a free name when moving a damaged file aside
constexpr std::size_t maxVerdictLength = 160;   // characters of a failed check kept in the error line

constexpr const char* createTableSql =
    "CREATE TABLE settings (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);";

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Runs a prepared statement to its end and rearms it. Pragmas answer with rows; none matters here.
int Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* bytes = sqlite3_column_text(statement, column);
    const int size = sqlite3_column_bytes(statement, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
}

// SQLite promises nothing for TEXT that is not UTF-8 or holds a NUL, so such strings go in as BLOBs.
bool IsPlainUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead == 0) return false;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (i + extra >= s.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0u) != 0x80u) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Whether a failure is the file's fault. Only then is the file moved aside: a full disk, a busy
// lock or a place we may not write says nothing about the player's data, and moving it would
// lose it for this run.
bool IsDamage(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_INTERRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return false;
        default:
            return true;
    }
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// An "immutable" URI: SQLite then reads the file without its -shm and -wal companions, which a
// read-only folder cannot hold. Every byte but the plainest is escaped, so no path can add a
// parameter of its own.
std::string ImmutableUri(const fs::path& file) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string uri = "file:";
    for (const char c : file.string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri += c;
        } else {
            uri += '%';
            uri += hex[byte >> 4];
            uri += hex[byte & 0xf];
        }
    }
    return uri + "?immutable=1";
}

fs::path WithSuffix(fs::path path, const char* suffix) {
    path += suffix;
    return path;
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the file and its journal companions to a free "damaged" name. Never replaces anything.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& failure) {
    constexpr const char* companions[] = {"-wal", "-shm", "-journal"};
    const std::string stamp = TimeStamp();
    for (int n = 1; n <= maxDamagedNames; ++n) {
        // Appended piece by piece: GCC 12 at -O3 takes `"literal" + string` here for an overlapping copy (-Wrestrict).
        std::string name = ".damaged-";
        name += stamp;
        if (n > 1) name.append("-").append(std::to_string(n));
        fs::path target = file;
        target += name;
        const bool taken = Exists(target) || std::any_of(std::begin(companions), std::end(companions),
                                                         [&](const char* suffix) { return Exists(WithSuffix(target, suffix)); });
        if (taken) continue;

        std::error_code error;
        fs::rename(file, target, error);
        if (error) {
            failure = error.message();
            return std::nullopt;
        }
        // A journal left behind would be replayed into the fresh file, so it must move or we stop.
        for (const char* suffix : companions) {
            const fs::path companion = WithSuffix(file, suffix);
            if (!Exists(companion)) continue;
            fs::rename(companion, WithSuffix(target, suffix), error);
            if (error) {
                failure = Format("moved it to {0} but not its {1} file: {2}", target.string(), suffix, error.message());
                return std::nullopt;
            }
        }
        return target;
    }
    failure = "no free name to move it to";
    return std::nullopt;
}

} // namespace

// The connection and its prepared statements. Exists only for a file that passed every check.
class SettingsStore::Database {
public:
    struct Outcome {
        bool usable = false;
        bool damaged = false;   // the file itself is at fault and should be moved aside
        std::string reason;
    };

    // How a connection reaches the file. A read-only connection is for a store that cannot be
    // written here: it is read in full and never written; Immutable also does without the -shm
    // file that a read-only folder cannot hold.
    enum class Access { ReadWrite, ReadOnly, Immutable };

    // Opens, checks and loads the file into the store. On failure the store is left untouched.
    static Outcome Open(const fs::path& file, SettingsStore& store, Access access);

    // One transaction holding every pending change of the store; on failure nothing is written.
    bool Write(const SettingsStore& store, std::string& failure, int& code);
    // The connection's sync mode as SQLite runs it, read back rather than remembered.
    [[nodiscard]] bool Syncs() const;

private:
    Outcome Fail(int rc, std::string_view doing) const;
    Outcome CheckShape(bool& fresh) const;
    Outcome Load(SettingsStore& store) const;
    int Prepare(Statement& statement, const char* sql, unsigned flags = 0) const;
    static void BindRow(sqlite3_stmt* statement, const std::string& key, const Value& value);

    Connection connection;   // declared first so the statements are finalized before it closes
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement clear;
    Statement update;
    Statement replace;
    Statement erase;
};

bool SettingsStore::Database::Syncs() const {
    Statement mode;
    if (Prepare(mode, "PRAGMA synchronous") != SQLITE_OK || sqlite3_step(mode.get()) != SQLITE_ROW) return true;
    return sqlite3_column_int(mode.get(), 0) != 0;
}

SettingsStore::Database::Outcome SettingsStore::Database::Fail(int rc, std::string_view doing) const {
    const char* message = connection ? sqlite3_errmsg(connection.get()) : sqlite3_errstr(rc);
    return Outcome{false, IsDamage(rc), Format("{0}: {1}", doing, message)};
}

int SettingsStore::Database::Prepare(Statement& statement, const char* sql, unsigned flags) const {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(connection.get(), sql, -1, flags, &raw, nullptr);
    statement.reset(raw);
    return rc;
}

SettingsStore::Database::Outcome SettingsStore::Database::CheckShape(bool& fresh) const {
    Statement schema;
    int rc = Prepare(schema, "SELECT count(*), sum(name = 'settings' AND type = 'table') FROM sqlite_schema");
    if (rc != SQLITE_OK || (rc = sqlite3_step(schema.get())) != SQLITE_ROW) return Fail(rc, "reading the schema");
    const int objects = sqlite3_column_int(schema.get(), 0);
    const int tables = sqlite3_column_int(schema.get(), 1);
    fresh = objects == 0;
    if (fresh) return Outcome{true, false, {}};
    if (tables != 1) return Outcome{false, true, "it holds no settings table"};

    struct Column {
        const char* name;
        const char* type;
        int notNull;
        int primaryKey;
    };
    constexpr Column expected[] = {{"key", "TEXT", 0, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 1, 0}};
    Statement columns;
    rc = Prepare(columns, "SELECT name, upper(type), \"notnull\", pk FROM pragma_table_info('settings')");
    if (rc != SQLITE_OK) return Fail(rc, "reading the table shape");
    sqlite3_stmt* row = columns.get();
    std::size_t count = 0;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        const bool matches = count < std::size(expected) && Text(row, 0) == expected[count].name &&
                             Text(row, 1) == expected[count].type && sqlite3_column_int(row, 2) == expected[count].notNull &&
                             sqlite3_column_int(row, 3) == expected[count].primaryKey;
        if (!matches) return Outcome{false, true, Format("its settings table has another shape (column {0})", Text(row, 0))};
        ++count;
    }
    if (rc != SQLITE_DONE) return Fail(rc, "reading the table shape");
    if (count != std::size(expected)) return Outcome{false, true, "its settings table has too few columns"};
    return Outcome{true, false, {}};
}

SettingsStore::Database::Outcome SettingsStore::Database::Load(SettingsStore& store) const {
    Statement rows;
    int rc = Prepare(rows, "SELECT key, kind, value FROM settings");
    if (rc != SQLITE_OK) return Fail(rc, "reading the settings");
    sqlite3_stmt* row = rows.get();

    decltype(store.values) values;
    KeySet unreadableKeys;
    bool unreadableRows = false;
    while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
        if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
            Log::Warning(Format("Settings store: skipped a row without a key in {0}", store.filePath.string()));
            unreadableRows = true;
            continue;
        }
        std::string key = Text(row, 0);
        const std::string kind = Text(row, 1);
        const int type = sqlite3_column_type(row, 2);
        std::optional<Value> value;
        std::string problem;
        if (kind == "int") {
            const sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (type == SQLITE_INTEGER && number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max()) {
                value = static_cast<std::int32_t>(number);
            } else {
                problem = "its value is not a 32-bit integer";
            }
        } else if (kind == "float") {
            // NaN cannot be a REAL in SQLite, so it is written as text; hand edits may give integers.
            if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
                const double number = sqlite3_column_double(row, 2);
                if (std::isinf(number) || std::fabs(number) <= std::numeric_limits<float>::max()) {
                    value = static_cast<float>(number);
                }
            } else if (type == SQLITE_TEXT) {
                const std::string text = Text(row, 2);
                float number = 0.f;
                const auto [end, error] = FromChars(text.data(), text.data() + text.size(), number);
                if (error == std::errc() && end == text.data() + text.size()) value = number;
            }
            if (!value) problem = "its value is not a float";
        } else if (kind == "text") {
            if (type == SQLITE_TEXT) {
                value = Text(row, 2);
            } else if (type == SQLITE_BLOB) {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 2));
                const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, 2));
                value = bytes ? std::string(bytes, size) : std::string();
            } else {
                problem = "its value is not a text";
            }
        } else {
            problem = Format("its kind '{0}' is unknown", kind);
        }

        if (value) {
            values.emplace(std::move(key), std::move(*value));
        } else {
            Log::Warning(Format("Settings store: skipped key '{0}' in {1}: {2}", key, store.filePath.string(), problem));
            unreadableKeys.insert(std::move(key));
            unreadableRows = true;
        }
    }
    if (rc != SQLITE_DONE) return Fail(rc, "reading the settings");

    store.values = std::move(values);
    store.unreadableKeys = std::move(unreadableKeys);
    store.unreadableRows = unreadableRows;
    return Outcome{true, false, {}};
}

SettingsStore::Database::Outcome SettingsStore::Database::Open(const fs::path& file, SettingsStore& store, Access access) {
    auto database = std::make_unique<Database>();
    const bool writing = access == Access::ReadWrite;
    sqlite3* handle = nullptr;
    int rc = SQLITE_OK;
    if (writing) {
        rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else if (access == Access::ReadOnly) {
        rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    } else {
        rc = sqlite3_open_v2(ImmutableUri(file).c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    database->connection.reset(handle);
    if (rc != SQLITE_OK) return database->Fail(rc, "opening");
    sqlite3* db = handle;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // Until the file has passed, closing must not checkpoint: a file we move aside keeps its bytes.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite opens a file it may not write read-only without a word; that is no fault of the file.
    if (writing && sqlite3_db_readonly(db, "main") == 1) return Outcome{false, false, "the file is read-only"};

    // quick_check reads every page, so a torn or foreign file fails here rather than mid-game.
    // It would also fail on a row whose kind breaks the CHECK, and such a row is only skipped.
    Statement check;
    rc = sqlite3_exec(db, "PRAGMA ignore_check_constraints=ON", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = database->Prepare(check, "PRAGMA quick_check");
    if (rc != SQLITE_OK || (rc = sqlite3_step(check.get())) != SQLITE_ROW) return database->Fail(rc, "checking");
    if (std::string verdict = Text(check.get(), 0); verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        if (verdict.size() > maxVerdictLength) verdict = verdict.substr(0, maxVerdictLength) + "...";
        return Outcome{false, true, "it fails its check: " + verdict};
    }
    check.reset();
    if ((rc = sqlite3_exec(db, "PRAGMA ignore_check_constraints=OFF", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return database->Fail(rc, "checking");
    }

    bool fresh = false;
    if (Outcome shape = database->CheckShape(fresh); !shape.usable) return shape;
    if (!writing) {
        // An empty file read-only is an empty store; there is no table to read yet.
        if (!fresh) {
            if (Outcome loaded = database->Load(store); !loaded.usable) return loaded;
        }
        store.database = std::move(database);
        store.writable = false;
        return Outcome{true, false, {}};
    }

    // A throw-away file is not synced even while a fresh one is turned over to the WAL.
    if (store.durability == StoreDurability::Throwaway &&
        (rc = sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return database->Fail(rc, "choosing the sync mode");
    }
    Statement journal;
    const std::string journalSql = std::string("PRAGMA journal_mode=") + StoreJournalMode();
    rc = database->Prepare(journal, journalSql.c_str());
    if (rc != SQLITE_OK || (rc = sqlite3_step(journal.get())) != SQLITE_ROW) return database->Fail(rc, "choosing the journal");
    if (const std::string mode = Text(journal.get(), 0); mode != StoreJournalMode()) {
        Log::Warning(Format("Settings store: {0} runs with journal mode {1}, not {2}", file.string(), mode, StoreJournalMode()));
    }
    journal.reset();
    // synchronous belongs to the connection, not the file: it must be set at every open. With it
    // off, neither a commit nor a checkpoint of the WAL into the file ever syncs.
    const char* syncMode = store.durability == StoreDurability::Throwaway ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL";
    if ((rc = sqlite3_exec(db, syncMode, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return database->Fail(rc, "choosing the sync mode");
    }
    if (fresh && (rc = sqlite3_exec(db, createTableSql, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return database->Fail(rc, "creating the table");
    }

    const std::pair<Statement*, const char*> kept[] = {
        {&database->begin, "BEGIN IMMEDIATE"},
        {&database->commit, "COMMIT"},
        {&database->rollback, "ROLLBACK"},
        {&database->clear, "DELETE FROM settings"},
        {&database->update, "UPDATE settings SET value = ?3 WHERE key = ?1 AND kind = ?2"},
        {&database->replace, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&database->erase, "DELETE FROM settings WHERE key = ?1"},
    };
    for (const auto& [statement, sql] : kept) {
        if ((rc = database->Prepare(*statement, sql, SQLITE_PREPARE_PERSISTENT)) != SQLITE_OK) return database->Fail(rc, "preparing");
    }
    // A file can open for writing and still refuse every write (its journal beside it is
    // read-only): found now rather than at the first save. A busy lock proves nothing here.
    if ((rc = Run(database->begin.get())) == SQLITE_OK) {
        Run(database->rollback.get());
    } else if ((rc & 0xFF) == SQLITE_READONLY) {
        return database->Fail(rc, "trying a write");
    }

    if (Outcome loaded = database->Load(store); !loaded.usable) return loaded;

    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    store.database = std::move(database);
    return Outcome{true, false, {}};
}

// Binds ?1 key, ?2 kind, ?3 value. The bindings borrow the strings: keep them alive until reset.
void SettingsStore::Database::BindRow(sqlite3_stmt* statement, const std::string& key, const Value& value) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_text(statement, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(statement, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_text(statement, 2, "float", -1, SQLITE_STATIC);
        // SQLite turns a NaN REAL into NULL, which the table refuses; the loader reads this text back.
        if (std::isnan(*real)) {
            sqlite3_bind_text(statement, 3, "nan", -1, SQLITE_STATIC);
        } else {
            sqlite3_bind_double(statement, 3, static_cast<double>(*real));
        }
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 2, "text", -1, SQLITE_STATIC);
        if (IsPlainUtf8(text)) {
            sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_blob(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
}

bool SettingsStore::Database::Write(const SettingsStore& store, std::string& failure, int& code) {
    sqlite3* db = connection.get();
    // The message is taken at once: a later reset or rollback replaces it.
    const auto step = [&](sqlite3_stmt* statement) {
        const int rc = Run(statement);
        if (rc != SQLITE_OK) {
            failure = sqlite3_errmsg(db);
            code = rc;
        }
        return rc == SQLITE_OK;
    };

    // A rollback that failed last time would make BEGIN fail forever; try it again first.
    if (!sqlite3_get_autocommit(db)) Run(rollback.get());
    bool ok = step(begin.get());
    if (ok && store.clearPending) ok = step(clear.get());
    // Most saves change the value of a key that keeps its kind. Updating only the value skips the
    // CHECK on kind, which costs more than the rest of the row; new keys and new kinds replace.
    for (auto key = store.changedKeys.begin(); ok && key != store.changedKeys.end(); ++key) {
        const auto found = store.values.find(*key);
        if (found == store.values.end()) {
            sqlite3_bind_text(erase.get(), 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
            ok = step(erase.get());
            continue;
        }
        BindRow(update.get(), *key, found->second);
        ok = step(update.get());
        if (ok && sqlite3_changes(db) == 0) {
            BindRow(replace.get(), *key, found->second);
            ok = step(replace.get());
        }
    }
    // The bindings point into the store's strings; drop them before those can change.
    for (sqlite3_stmt* statement : {update.get(), replace.get(), erase.get()}) sqlite3_clear_bindings(statement);
    if (ok) ok = step(commit.get());
    // A failed COMMIT may leave the transaction open; a failed statement always does.
    if (!ok && !sqlite3_get_autocommit(db)) Run(rollback.get());
    return ok;
}

SettingsStore::SettingsStore(fs::path file) : filePath(std::move(file)) {}

SettingsStore::~SettingsStore() = default;

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& folder, StoreDurability durability) {
    std::unique_ptr<SettingsStore> store(new SettingsStore(folder / fileName));
    store->durability = durability;
    const std::string shown = store->filePath.string();

    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        store->problem = Format("cannot make the folder {0}: {1}", folder.string(), error.message());
        Log::Error(Format("Settings store: cannot make the folder {0} ({1}); settings will not be saved", folder.string(), error.message()));
        return store;
    }

    Database::Outcome outcome = Database::Open(store->filePath, *store, Database::Access::ReadWrite);
    if (!outcome.usable && !outcome.damaged && Exists(store->filePath)) {
        // The file may be whole and only not writable here (a read-only file or folder): the
        // player's data is still read, and the game plays on without saving.
        Database::Outcome read = Database::Open(store->filePath, *store, Database::Access::ReadOnly);
        if (!read.usable && !read.damaged) read = Database::Open(store->filePath, *store, Database::Access::Immutable);
        if (read.usable) {
            store->problem = outcome.reason;
            Log::Warning(Format("Settings store: {0} cannot be written ({1}); read it and playing on without saving",
                                shown, outcome.reason));
            return store;
        }
        if (read.damaged) outcome = read;
    }
    if (!outcome.usable && outcome.damaged && Exists(store->filePath)) {
        std::string failure;
        const std::optional<fs::path> moved = MoveAside(store->filePath, failure);
        if (!moved) {
            store->problem = outcome.reason + "; not moved aside: " + failure;
            Log::Error(Format("Settings store: {0} cannot be used ({1}) nor moved aside ({2}); settings will not be saved",
                              shown, outcome.reason, failure));
            return store;
        }
        Log::Error(Format("Settings store: {0} cannot be used ({1}); moved it to {2} and started a fresh store",
                          shown, outcome.reason, moved->string()));
        store->movedAside = *moved;
        outcome = Database::Open(store->filePath, *store, Database::Access::ReadWrite);
    }
    if (!outcome.usable) {
        store->problem = outcome.reason;
        Log::Error(Format("Settings store: {0} cannot be used ({1}); settings will not be saved", shown, outcome.reason));
    }
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::OpenToRead(const fs::path& folder) {
    std::unique_ptr<SettingsStore> store(new SettingsStore(folder / fileName));
    store->writable = false;
    if (!Exists(store->filePath)) return store;
    // Without a journal beside it the file holds everything saved, and reading it as immutable
    // leaves nothing behind; a journal (a game running, or killed) needs SQLite's own reading,
    // which makes the -shm file it works with.
    const bool journal = Exists(WithSuffix(store->filePath, "-wal")) || Exists(WithSuffix(store->filePath, "-journal"));
    Database::Outcome read{};
    if (journal) read = Database::Open(store->filePath, *store, Database::Access::ReadOnly);
    if (!read.usable && !read.damaged) read = Database::Open(store->filePath, *store, Database::Access::Immutable);
    if (!read.usable) store->problem = read.reason;
    return store;
}

// Reading

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto found = values.find(key);
    const auto* value = found == values.end() ? nullptr : std::get_if<std::int32_t>(&found->second);
    return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const auto found = values.find(key);
    const auto* value = found == values.end() ? nullptr : std::get_if<float>(&found->second);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    const auto* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

bool SettingsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

std::optional<std::variant<std::int32_t, float, std::string>> SettingsStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

std::vector<SettingsStore::Entry> SettingsStore::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values) entries.push_back({key, value});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

// Writing

void SettingsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }

void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }

void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SettingsStore::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        // Games write the same value every frame; an unchanged value is not a change to save.
        const Value& old = found->second;
        const bool same = old.index() == value.index() &&
                          (std::holds_alternative<float>(old)
                               ? BitCast<std::uint32_t>(std::get<float>(old)) == BitCast<std::uint32_t>(std::get<float>(value))
                               : old == value);
        if (same) return;
        found->second = std::move(value);
    }
    MarkChanged(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    bool present = false;
    if (const auto found = values.find(key); found != values.end()) {
        values.erase(found);
        present = true;
    }
    if (const auto found = unreadableKeys.find(key); found != unreadableKeys.end()) {
        unreadableKeys.erase(found);
        present = true;
    }
    if (present) MarkChanged(key);
}

void SettingsStore::DeleteAll() {
    if (values.empty() && changedKeys.empty() && !unreadableRows && !clearPending) return;
    values.clear();
    changedKeys.clear();
    unreadableKeys.clear();
    clearPending = true;
}

void SettingsStore::MarkChanged(std::string_view key) {
    if (const auto found = unreadableKeys.find(key); found != unreadableKeys.end()) unreadableKeys.erase(found);
    if (!changedKeys.contains(key)) changedKeys.emplace(key);
}

// Saving

bool SettingsStore::Save() {
    if (PendingChanges() == 0) return true;
    if (!writable || !database) return false;   // said once, when the store was opened
    std::string failure;
    int code = SQLITE_OK;
    if (!database->Write(*this, failure, code)) {
        if ((code & 0xFF) == SQLITE_READONLY) {
            // The place became read-only while we played (a card remounted): said once.
            writable = false;
            problem = failure;
            Log::Warning(Format("Settings store: {0} cannot be written ({1}); playing on without saving", filePath.string(), failure));
            return false;
        }
        Log::Error(Format("Settings store: saving {0} changes to {1} failed ({2}); will retry at the next save",
                          PendingChanges(), filePath.string(), failure));
        return false;
    }
    changedKeys.clear();
    if (clearPending) unreadableRows = false;
    clearPending = false;
    PushToLastingStorage();
    return true;
}

bool SettingsStore::SavesReachTheDisk() const { return Writable() && database->Syncs(); }

int SettingsStore::PendingChanges() const { return static_cast<int>(changedKeys.size()) + (clearPending ? 1 : 0); }

} // namespace engine
