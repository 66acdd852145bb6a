// SettingsStore: the game's stored keys, kept in memory and written to settings.db on Save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/store/StoreDurability.h"

namespace engine {

class SettingsStore {
public:
    // Opening: the file is folder/settings.db; the folder is made if missing. A file that is
    // not a readable store is moved aside (never deleted), an error line names where it went,
    // and the store starts empty. A store that cannot be written here (a read-only file or
    // folder) is still read in full and never moved: one warning line says so, and every Save
    // then fails without another. Never returns null: if no file can be used at all, the store
    // still works in memory, one error line says so, and every Save fails without another.
    // durability: how a save reaches the disk.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& folder,
                                               StoreDurability durability = StoreDurability::Kept);
    // Opening for a look only (tools, and reading back what a save left): the file is read if it
    // is a store, and nothing is made, moved or written — no folder, no file. A missing file is
    // an empty store; one that cannot be read is an empty store whose Problem() says why. No log line.
    static std::unique_ptr<SettingsStore> OpenToRead(const std::filesystem::path& folder);

    // Closing: does not save. Whatever was not saved is lost, exactly as on a crash.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reading: a missing key, or one stored with another kind, gives the fallback.
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;
    [[nodiscard]] bool HasKey(std::string_view key) const;   // of any kind
    // The value whatever its kind, for readers that must tell the kinds apart; empty when missing.
    [[nodiscard]] std::optional<std::variant<std::int32_t, float, std::string>> Find(std::string_view key) const;

    // Listing, for tools that show the whole store: every key held, in key order.
    struct Entry {
        std::string key;
        std::variant<std::int32_t, float, std::string> value;   // int, float or text
    };
    [[nodiscard]] std::vector<Entry> Entries() const;

    // Writing: in memory until Save. A key written with a new kind takes that kind. Texts are
    // UTF-8 by convention, but any bytes come back as written.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Saving: every change since the last successful Save goes to the file in one transaction,
    // or none does. On failure the changes stay pending, so the next Save tries them again.
    bool Save();
    [[nodiscard]] int PendingChanges() const;   // keys changed since the last save; DeleteAll counts as one
    [[nodiscard]] bool Writable() const { return database && writable; }   // whether a Save can reach the file
    [[nodiscard]] const std::filesystem::path& FilePath() const { return filePath; }
    // Whether a save waits for the disk, as the open connection runs it; false when nothing is written.
    [[nodiscard]] bool SavesReachTheDisk() const;

    // How the open went, for reports: whether a file is behind the store at all (read-only or
    // not), where a damaged file was moved to (empty when none was), and why the file cannot be
    // used or written (empty when it can).
    [[nodiscard]] bool Usable() const { return database != nullptr; }
    [[nodiscard]] const std::filesystem::path& MovedAside() const { return movedAside; }
    [[nodiscard]] const std::string& Problem() const { return problem; }

private:
    class Database;   // the SQLite side, defined in SettingsStore.cpp
    using Value = std::variant<std::int32_t, float, std::string>;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    explicit SettingsStore(std::filesystem::path file);
    void Set(std::string_view key, Value value);
    void MarkChanged(std::string_view key);

    std::filesystem::path filePath;
    std::unique_ptr<Database> database;   // null when no file could be used
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
    KeySet changedKeys;                   // set or deleted since the last save
    KeySet unreadableKeys;                // rows in the file that could not be read; only a delete or a write touches them
    bool unreadableRows = false;          // the file holds rows that were skipped at load
    bool clearPending = false;            // DeleteAll since the last save: empty the table first
    bool writable = true;                 // false when the file was opened read-only
    StoreDurability durability = StoreDurability::Kept;
    std::filesystem::path movedAside;     // where the damaged file went at the open
    std::string problem;                  // why the file cannot be used or written
};

} // namespace engine
