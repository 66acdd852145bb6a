// DataFolder: where the tools keep the settings store — the player's own data folder, a
// temporary one that goes when the run ends, and the checks that a named folder can serve.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/StoreDurability.h"
#include "engine/store/TemporaryFolder.h"

namespace host {

// The desktop game's data folder: $XDG_DATA_HOME/gallop, else ~/.local/share/gallop.
[[nodiscard]] std::filesystem::path UserDataFolder();

// The tools' scratch store lives in the engine's temporary folder, as every test's files do.
using TemporaryFolder = engine::TemporaryFolder;

// The folder asked for, or (none asked for) a fresh temporary one that scratch keeps until it goes.
[[nodiscard]] std::filesystem::path FolderOrScratch(const std::filesystem::path& asked,
                                                    std::optional<TemporaryFolder>& scratch);
// How the store in that folder saves: a scratch folder goes with the run, so none of its saves
// need wait for the disk; a folder asked for is the player's, and keeps every save.
[[nodiscard]] engine::StoreDurability DurabilityOf(const std::filesystem::path& asked);

// Checks: why the folder cannot serve, in one line, or nothing when it can. A folder to write
// in is made when missing; one that is only read must already be there. The game itself only
// needs a folder: it plays on with a store it cannot write, and says so.
[[nodiscard]] std::optional<std::string> CheckFolderCanBeMade(const std::filesystem::path& folder);
[[nodiscard]] std::optional<std::string> CheckWritableFolder(const std::filesystem::path& folder);
[[nodiscard]] std::optional<std::string> CheckReadableFolder(const std::filesystem::path& folder);

} // namespace host
