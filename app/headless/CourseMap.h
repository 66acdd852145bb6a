// CourseMap: a level drawn from above as a picture, straight from its plan — ground and gaps,
// the route through its corners, checkpoints, pads, each obstacle kind in its own colour with
// the range it moves over, coins, the start and the finish — so a designer sees a course
// without racing it. Needs no display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/course/CoursePlan.h"

namespace host {
struct Command;
}

namespace headless {

struct MapImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;   // rows from the top
    float pixelsPerUnit = 0.f;
    float left = 0.f, top = 0.f;   // the world x and z at the picture's top left corner

    // The pixel a ground point falls on, and its colour as 0xRRGGBB.
    [[nodiscard]] uint32_t At(float x, float z) const;
};

struct MapKey {
    std::string what;            // "ground", "hurdle HayBale", "checkpoint" ...
    uint32_t rgb = 0;
};

inline constexpr float kMapPixelsPerUnit = 10.f;   // pixels per world unit, lowered for long courses
inline constexpr int kMapMaxSide = 2400;            // pixels

// Drawing: north (+z, the way the start faces) is up.
MapImage DrawCourseMap(const content::LevelPlan& level, bool winter);
// What each colour of a map means, in the order a legend lists them.
std::vector<MapKey> MapLegend(const content::LevelPlan& level, bool winter);

// The command "map": exit 0 when written, 1 when the file cannot be written, 2 for bad arguments or
// a set that does not load.
extern const host::Command kMapCommand;
int MapCommand(const std::vector<std::string>& args);

} // namespace headless
