// DataFolder: where the tools keep the settings store — the player's own data folder, a
// temporary one that goes when the run ends, and the checks that a named folder can serve.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace headless {

// The desktop game's data folder: $XDG_DATA_HOME/gallop, else ~/.local/share/gallop.
[[nodiscard]] std::filesystem::path UserDataFolder();

// A fresh folder under the system's temporary folder, removed with everything in it when
// this goes; whatever keeps files open in it must go first.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// The folder asked for, or (none asked for) a fresh temporary one that scratch keeps until it goes.
[[nodiscard]] std::filesystem::path FolderOrScratch(const std::filesystem::path& asked,
                                                    std::optional<TemporaryFolder>& scratch);

// Checks: why the folder cannot serve, in one line, or nothing when it can. A folder to write
// in is made when missing; one that is only read must already be there. The game itself only
// needs a folder: it plays on with a store it cannot write, and says so.
[[nodiscard]] std::optional<std::string> CheckFolderCanBeMade(const std::filesystem::path& folder);
[[nodiscard]] std::optional<std::string> CheckWritableFolder(const std::filesystem::path& folder);
[[nodiscard]] std::optional<std::string> CheckReadableFolder(const std::filesystem::path& folder);

} // namespace headless
