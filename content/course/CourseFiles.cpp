/*
 * Course loads pass through two layers. The lower reads the file on every call and leaves the
 * cache to skip a repeated parse; the upper records each good set and, when asked to, returns it
 * in place of a later failure. The records and their switch share one mutex.
 */
#include "content/course/CourseFiles.h"

#include <map>
#include <mutex>

#include "content/files/ParsedFileCache.h"

namespace content {

namespace {

// One file read as two kinds is two parses.
std::string KeyOf(const std::string& path, CourseKind kind) { return std::to_string(static_cast<int>(kind)) + ":" + path; }

// The last set each file gave, for while a designer's save has a slip in it.
struct LastGood {
    std::mutex guard;
    std::map<std::string, std::shared_ptr<const CourseLoad>> loads;
    bool kept = false;
};

LastGood& Kept() {
    static LastGood kept;
    return kept;
}

} // namespace

std::shared_ptr<const CourseLoad> ReadCourseFileAsItStands(const std::string& path, CourseKind kind) {
    std::optional<std::string> text = ReadFileText(path);
    if (!text) return std::make_shared<const CourseLoad>(CourseLoad{std::nullopt, path + ": cannot be read"});
    static ParsedFileCache<CourseLoad> parsed;
    return parsed.Get(KeyOf(path, kind), std::move(*text), [&](const std::string& t) { return ParseCourse(t, path, kind); });
}

std::shared_ptr<const CourseLoad> ReadCourseFile(const std::string& path, CourseKind kind) {
    // Read and parsed before the lock is taken, so a slow file does not hold up other callers.
    std::shared_ptr<const CourseLoad> now = ReadCourseFileAsItStands(path, kind);
    LastGood& last = Kept();
    const std::lock_guard lock(last.guard);
    // A key's first use inserts a null pointer, hence the test of good below.
    auto& good = last.loads[KeyOf(path, kind)];
    // Recorded even while keeping is off, so switching it on later already has sets to fall back
    // on.
    if (now->set) good = now;
    else if (last.kept && good) return good;
    return now;
}

void KeepLastGoodCourses(bool keep) {
    LastGood& last = Kept();
    const std::lock_guard lock(last.guard);
    last.kept = keep;
}

} // namespace content
