// CourseFiles: course sets read from their files, each file's text parsed once per process.
#pragma once

#include <memory>
#include <string>

#include "content/course/CoursePlan.h"

namespace content {

// The set in the file as it reads now: a file whose text is the same as at the last read gives
// the plan made then, so a race that rebuilds its scene does not parse its courses again.
[[nodiscard]] std::shared_ptr<const CourseLoad> ReadCourseFile(const std::string& path, CourseKind kind);

} // namespace content
