// CourseErrorBanner: the box a level designer reads over the game while a course file they are
// editing has an error — the file, the level, the step and the field — until it is mended.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace content {

inline constexpr const char* kCourseErrorCanvas = "CourseErrorCanvas";
inline constexpr const char* kCourseErrorText = "CourseErrorText";

// Shows the error over the active scene, building the box there when the scene has none; an
// empty text takes the box away. The box lets every click through to the game under it.
void ShowCourseError(engine::Engine& engine, const std::string& error);

} // namespace content
