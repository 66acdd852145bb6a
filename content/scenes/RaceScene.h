// RaceScene: builds "MainScene" and "FreeModeScene" — the race controller, the three course
// sets, the horses, the camera rig, the race screen and the race sounds.
#pragma once

#include <string>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace content {

void BuildRaceScene(engine::Engine& engine, engine::Scene& scene);

// Where the course files live (the content folder's data/ unless told otherwise).
void SetCourseFolder(std::string folder);
[[nodiscard]] const std::string& CourseFolder();

} // namespace content
