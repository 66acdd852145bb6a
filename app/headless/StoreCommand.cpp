/*
 * Prints or changes the settings store of a data folder, as two commands that each pair a
 * declaration with the function run for it. Dump opens the store for reading and writes its
 * entries as lines or as one JSON object. Set converts the value first, then checks the folder,
 * and only then opens the store, so a bad value is refused before the store is touched. The
 * functions return the exit code: 0 done, 1 a file fault, 2 a refusal.
 */
#include "app/headless/StoreCommand.h"

#include <cstdio>
#include <filesystem>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/headless/StoredValueText.h"
#include "app/host/CommandRegistry.h"
#include "app/host/DataFolder.h"
#include "app/host/TerminalLog.h"
#include "engine/store/SettingsStore.h"

namespace headless {

namespace {

// Takes the place of the common option table's line for --data-dir, which names a temporary folder
// as the default.
constexpr const char* kDataDirHelp = "where the settings store lives (default: the desktop game's data folder)";

std::filesystem::path FolderOf(const host::CommandOptions& o) { return o.dataDir.empty() ? host::UserDataFolder() : o.dataDir; }

int Dump(const host::CommandOptions& o) {
    const std::filesystem::path folder = FolderOf(o);
    // Comes before the store is opened, so that a folder that cannot serve ends with exit 2, and a
    // damaged file in a good folder with exit 1.
    if (auto why = host::CheckReadableFolder(folder)) return host::Refuse(kStoreDumpCommand.spec, "--data-dir: " + *why);
    host::TerminalLog terminal(o.verbose ? host::LogShown::Everything : host::LogShown::Problems);

    // A look only: a damaged file stays where it is for the game to deal with, and no file is made.
    const std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::OpenToRead(folder);
    if (!store->Problem().empty()) {
        std::fprintf(stderr, "gallop store dump: %s cannot be read (%s); left as it is\n", store->FilePath().string().c_str(),
                     store->Problem().c_str());
        return 1;
    }
    const std::vector<engine::SettingsStore::Entry> entries = store->Entries();
    if (o.json) {
        // The ordered type keeps the keys in the order Entries gives them. An empty store prints
        // as {} here, without the sentence the line form shows.
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const auto& e : entries) out[e.key] = {{"kind", StoredKindName(e.value)}, {"value", StoredValueJson(e.value)}};
        // The replace handler writes U+FFFD for bytes that are not UTF-8; with the default handler
        // dump would throw on such a text.
        std::printf("%s\n", out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
        return 0;
    }
    if (entries.empty()) std::printf("(no stored keys in %s)\n", folder.string().c_str());
    for (const auto& e : entries)
        std::printf("%-24s %-5s %s\n", e.key.c_str(), StoredKindName(e.value), StoredValueText(e.value).c_str());
    return 0;
}

std::optional<StoredVariant> ValueOf(const std::string& kind, const std::string& text, std::string& why) {
    if (kind == "int") {
        const auto n = host::ParseInteger(text);
        // The range is checked on the long long, before the cast: 2147483648 is refused instead of
        // turning into a negative number.
        if (n && *n >= std::numeric_limits<int32_t>::min() && *n <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(*n);
        why = "'" + text + "' is not a whole number from -2147483648 to 2147483647";
    } else if (kind == "float") {
        const auto n = host::ParseNumber(text);
        // Compared as a double, because casting a number beyond the float range is undefined: 1e39
        // is refused, while 0.1 is rounded to the nearest float.
        if (n && std::abs(*n) <= std::numeric_limits<float>::max()) return static_cast<float>(*n);
        why = "'" + text + "' is not a finite number a float can hold";
    } else if (kind == "text") {
        return text;
    } else {
        why = "the kind is int, float or text, not '" + kind + "'";
    }
    return std::nullopt;
}

int Set(const host::CommandOptions& o) {
    // The parser lets through exactly as many words as kStoreSetCommand declares, so indexes 0 to
    // 2 exist here.
    const std::string& key = o.words[0];
    if (key.empty()) return host::BadArguments(kStoreSetCommand.spec, "the key is empty");
    std::string why;
    const std::optional<StoredVariant> value = ValueOf(o.words[1], o.words[2], why);
    if (!value) return host::BadArguments(kStoreSetCommand.spec, why);
    const std::filesystem::path folder = FolderOf(o);
    if (auto bad = host::CheckWritableFolder(folder)) return host::Refuse(kStoreSetCommand.spec, "--data-dir: " + *bad);
    host::TerminalLog terminal(o.verbose ? host::LogShown::Everything : host::LogShown::Problems);

    auto store = engine::SettingsStore::Open(folder);
    // The type inside the variant picks the setter, so the kind typed is the kind stored.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) store->SetInt(key, v);
            else if constexpr (std::is_same_v<T, float>) store->SetFloat(key, v);
            else store->SetString(key, v);
        },
        *value);
    if (!store->Save()) {
        std::fprintf(stderr, "gallop store set: could not save %s\n", store->FilePath().string().c_str());
        return 1;
    }
    // Shows the value as converted, not as typed: 1.10 as a float prints as 1.1.
    std::printf("%s (%s) = %s in %s\n", key.c_str(), StoredKindName(*value), StoredValueText(*value).c_str(),
                store->FilePath().string().c_str());
    return 0;
}

} // namespace

const host::Command kStoreDumpCommand{
    {"store dump",
     "every stored key with its kind and value",
     "  prints every stored key with its kind and value, in key order; it only reads: a\n"
     "  file that is not a readable store is left as it is. Exit 1: the file cannot be read.\n",
     {{host::Option::DataDir, kDataDirHelp}, host::Option::Json, host::Option::Verbose}},
    Dump};

const host::Command kStoreSetCommand{
    {"store set",
     "write one stored key",
     "  writes one key, with that kind, and saves the store; a number is plain decimal (no hex, no\n"
     "  spaces around it)\n",
     {{host::Option::DataDir, kDataDirHelp}, host::Option::Verbose},
     {"KEY", "int|float|text", "VALUE"}},
    Set};

} // namespace headless
