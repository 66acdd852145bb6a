// The experience ladder is a data file like the courses: any bytes must give a ladder or an error line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/quests/QuestLadder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const content::QuestLadderLoad load = content::ParseQuestLadder(text, "fuzz.json");
    if (!load.ladder && load.error.empty()) __builtin_trap();   // a refusal always says why
    return 0;
}
