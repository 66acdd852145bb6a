#include "content/course/CourseFiles.h"

#include "content/files/ParsedFileCache.h"

namespace content {

std::shared_ptr<const CourseLoad> ReadCourseFile(const std::string& path, CourseKind kind) {
    std::optional<std::string> text = ReadFileText(path);
    if (!text) return std::make_shared<const CourseLoad>(CourseLoad{std::nullopt, path + ": cannot be read"});
    static ParsedFileCache<CourseLoad> parsed;
    // One file read as two kinds is two parses.
    return parsed.Get(std::to_string(static_cast<int>(kind)) + ":" + path, std::move(*text),
                      [&](const std::string& t) { return ParseCourse(t, path, kind); });
}

} // namespace content
