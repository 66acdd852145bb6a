// ShippedLevels: every level of the course files the game ships, one test case each, for
// tests that run through all of them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "content/course/CoursePlan.h"

namespace testing_support {

struct LevelCase {
    std::string set;
    int level;
};

inline void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.set << " level " << c.level; }

// The normal, winter and free sets in that order, each level numbered from 1.
inline std::vector<LevelCase> ShippedLevels() {
    std::vector<LevelCase> cases;
    const struct { const char* file; const char* set; content::CourseKind kind; } sets[] = {
        {"normal.json", "normal", content::CourseKind::Normal},
        {"winter.json", "winter", content::CourseKind::Winter},
        {"free.json", "free", content::CourseKind::Free}};
    for (const auto& s : sets) {
        const auto load = content::LoadCourseFile(std::string(GALLOP_CONTENT_DIR) + "/data/" + s.file, s.kind);
        const size_t n = load.set ? load.set->levels.size() : 0;
        for (size_t i = 0; i < n; ++i) cases.push_back({s.set, static_cast<int>(i) + 1});
    }
    return cases;
}

// A test name for a case, such as "winter_3".
struct LevelCaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return info.param.set + "_" + std::to_string(info.param.level);
    }
};

} // namespace testing_support
