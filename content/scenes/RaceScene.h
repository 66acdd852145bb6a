// RaceScene: builds "MainScene" and "FreeModeScene" — the race controller, the three course
// sets, the horses, the camera rig, the race screen and the race sounds.
#pragma once

#include <string>

#include "content/course/CoursePlan.h"

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace content {

void BuildRaceScene(engine::Engine& engine, engine::Scene& scene);

// Where the course files live (the content folder's data/ unless told otherwise).
void SetCourseFolder(std::string folder);
[[nodiscard]] const std::string& CourseFolder();
// A course set as the race scene reads it, from its file in that folder.
[[nodiscard]] CourseLoad LoadCourseSet(CourseKind kind);
// How many levels it has; 0 when it does not load.
[[nodiscard]] int CourseLevelCount(CourseKind kind);
// What a level was built from, as a short key that changes whenever its course data does: a
// hash of the level's own entry in its file and of the file's members outside the levels. Empty
// when the file does not hold the level.
[[nodiscard]] std::string CourseKey(CourseKind kind, int level);

} // namespace content
