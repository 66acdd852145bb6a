/*
 * Loads packaged text files by bare name from one process-wide folder, which must be set before
 * anything can load.
 */
#include "engine/device/Resources.h"

#include <fstream>
#include <iterator>

namespace engine {

namespace {

std::filesystem::path& FolderPath() {
    static std::filesystem::path folder;
    return folder;
}

bool IsBareName(std::string_view name) {
    // Separators and dot names could leave the folder, and a NUL could cut the path short before
    // ".txt".
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

} // namespace

void Resources::SetFolder(std::filesystem::path folder) { FolderPath() = std::move(folder); }

const std::filesystem::path& Resources::Folder() { return FolderPath(); }

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!IsBareName(name) || FolderPath().empty()) return std::nullopt;
    // Binary mode returns the bytes as stored, without newline translation on Windows.
    std::ifstream in(FolderPath() / (std::string(name) + ".txt"), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace engine
