// Resources: the text files packaged with the build, read by name (the legal texts and the like).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // Folder: where the packaged texts live; the content layer sets it at start-up.
    static void SetFolder(std::filesystem::path folder);
    [[nodiscard]] static const std::filesystem::path& Folder();

    // Loading: the UTF-8 text of the resource name (the file name.txt in the folder), or
    // nothing when there is none. A name is a bare file name: one that would reach outside the
    // folder loads nothing.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view name);
};

} // namespace engine
