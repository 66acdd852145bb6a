/*
 * Looks for the course files by name alone, without opening them, and only then points the game's
 * content at the folder, so a refusal changes nothing.
 */
#include "app/host/CourseFolder.h"

#include <filesystem>
#include <system_error>

#include "content/scenes/RaceScene.h"

namespace host {

std::optional<int> UseCourseFolder(const CommandSpec& spec, const CommandOptions& options) {
    // An empty result means carry on, here and on success.
    if (!options.Given(Option::Courses)) return std::nullopt;
    const std::filesystem::path& folder = options.courses;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return Refuse(spec, "--courses: " + folder.string() + " is not a folder");
    for (const char* file : kCourseFolderFiles)
        if (!std::filesystem::is_regular_file(folder / file, error))
            return Refuse(spec, "--courses: " + folder.string() + " has no " + file);
    content::SetCourseFolder(folder.string());
    return std::nullopt;
}

} // namespace host
