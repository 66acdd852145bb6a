// Course files come from level designers' hands: any bytes must give a course or an error line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/course/CoursePlan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (auto kind : {content::CourseKind::Normal, content::CourseKind::Free}) {
        const content::CourseLoad load = content::ParseCourse(text, "fuzz.json", kind);
        if (!load.set && load.error.empty()) __builtin_trap();   // a refusal always says why
    }
    return 0;
}
