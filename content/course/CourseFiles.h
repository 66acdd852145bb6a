// CourseFiles: course sets read from their files, each file's text parsed once per process.
#pragma once

#include <memory>
#include <string>

#include "content/course/CoursePlan.h"

namespace content {

// The set in the file as it reads now: a file whose text is the same as at the last read gives
// the plan made then, so a race that rebuilds its scene does not parse its courses again. While
// last good courses are kept, a file that reads with an error gives the last set it gave instead.
[[nodiscard]] std::shared_ptr<const CourseLoad> ReadCourseFile(const std::string& path, CourseKind kind);

// The file as it reads now, whatever is kept: what a watch on the files reports.
[[nodiscard]] std::shared_ptr<const CourseLoad> ReadCourseFileAsItStands(const std::string& path, CourseKind kind);

// A level designer saving a file with a slip in it keeps racing the course as it last read
// well, instead of losing the set; off (every tool's way) a broken file is refused.
void KeepLastGoodCourses(bool keep);

} // namespace content
