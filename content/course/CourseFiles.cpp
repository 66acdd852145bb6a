#include "content/course/CourseFiles.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>

namespace content {

namespace {

struct ParsedFile {
    std::string text;
    std::shared_ptr<const CourseLoad> load;
};

} // namespace

std::shared_ptr<const CourseLoad> ReadCourseFile(const std::string& path, CourseKind kind) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::make_shared<const CourseLoad>(CourseLoad{std::nullopt, path + ": cannot be read"});
    std::stringstream read;
    read << in.rdbuf();
    std::string text = std::move(read).str();

    static std::mutex guard;
    static std::map<std::pair<std::string, CourseKind>, ParsedFile> parsed;
    const std::lock_guard lock(guard);
    ParsedFile& last = parsed[{path, kind}];
    if (!last.load || last.text != text) {
        last.load = std::make_shared<const CourseLoad>(ParseCourse(text, path, kind));
        last.text = std::move(text);
    }
    return last.load;
}

} // namespace content
