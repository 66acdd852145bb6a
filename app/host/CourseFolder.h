// CourseFolder: a command's --courses, the folder of course files a designer is trying out in
// place of the built-in ones, checked before anything reads it.
#pragma once

#include <optional>

#include "app/host/CommandLine.h"

namespace host {

// The files a race scene reads: every set's course, since it holds every set, and the quest ladder.
inline constexpr const char* kCourseFolderFiles[] = {"normal.json", "winter.json", "free.json", "quests.json"};

// When the command line names --courses, checks the folder holds every file a race reads and
// makes it the one the game reads its courses from. Returns 2 (the fault said in one line) when
// it cannot serve.
[[nodiscard]] std::optional<int> UseCourseFolder(const CommandSpec& spec, const CommandOptions& options);

} // namespace host
