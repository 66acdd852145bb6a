// TemporaryFolder: a fresh folder of its own under the system's temporary folder, gone with
// everything in it when its owner goes — the tools' scratch store, and every test's files.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class TemporaryFolder {
public:
    // The label goes into the folder's name, to tell whose a folder left by a killed process is.
    explicit TemporaryFolder(std::string_view label = "scratch");
    ~TemporaryFolder();   // whatever keeps files open in it must go first
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace engine
