/*
 * Picks the folder for the settings store and tests whether a folder can serve, with each check
 * giving its fault as one line of text. CheckWritableFolder first runs CheckFolderCanBeMade, so
 * the folder exists before the trial write. FolderOrScratch and DurabilityOf both go by whether
 * the asked path is empty, so they must be given the same one.
 */
#include "app/host/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace host {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& folder) {
    std::string quoted = "'";
    quoted += folder.string();
    quoted += '\'';
    return quoted;
}

} // namespace

fs::path UserDataFolder() {
    // A variable set to nothing counts as unset; an empty path joined with "gallop" would be
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "gallop";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/gallop";
    return fs::temp_directory_path() / "gallop";
}

std::optional<std::string> CheckFolderCanBeMade(const fs::path& folder) {
    const std::string name = Quoted(folder);
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return name + " is not a folder";
    // create_directories also returns false, with ec clear, when the folder already exists, so
    // false alone is no failure.
    if (!fs::exists(status) && !fs::create_directories(folder, ec) && ec)
        return "cannot make the folder " + name + ": " + ec.message();
    return std::nullopt;
}

std::optional<std::string> CheckWritableFolder(const fs::path& folder) {
    if (auto why = CheckFolderCanBeMade(folder)) return why;
    const std::string name = Quoted(folder);
    std::error_code ec;
    // Permissions alone do not tell (root writes anywhere, a read-only mount stops everyone):
    // try it.
    const fs::path probe = folder / (".gallop-write-check-" + std::to_string(::getpid()));
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        // The flush brings a full disk to light here; the destructor would close the file without
        // a word.
        written = out && (out << 'x') && out.flush();
    }
    fs::remove(probe, ec);
    if (!written) return "cannot write in the folder " + name;
    return std::nullopt;
}

std::optional<std::string> CheckReadableFolder(const fs::path& folder) {
    const std::string name = Quoted(folder);
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) return "there is no folder " + name;
    if (!fs::is_directory(status)) return name + " is not a folder";
    return std::nullopt;
}

std::filesystem::path FolderOrScratch(const std::filesystem::path& asked, std::optional<TemporaryFolder>& scratch) {
    if (!asked.empty()) return asked;
    // The returned path lasts only as long as scratch holds this folder; a second call with the
    // same scratch replaces it.
    scratch.emplace();
    return scratch->Path();
}

engine::StoreDurability DurabilityOf(const std::filesystem::path& asked) {
    return asked.empty() ? engine::StoreDurability::Throwaway : engine::StoreDurability::Kept;
}

} // namespace host
