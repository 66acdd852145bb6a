// QuestLadder: the experience ladder's data file — experience per win, the step between levels
// and one reward per level — read into the quest manager's scene data, icons included.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/progression/QuestProperties.h"

namespace content {

struct QuestLadder {
    float expPerLevel = 0.f;
    float expMultiplier = 0.f;
    std::vector<game::QuestProperties> questProps;   // levels 2, 3, ... in order
};

struct QuestLadderLoad {
    std::optional<QuestLadder> ladder;
    std::string error;   // "file: reward N (level L): what is wrong" when ladder is empty
};

// Reading
QuestLadderLoad LoadQuestLadder(const std::string& path);
QuestLadderLoad ParseQuestLadder(const std::string& text, const std::string& fileName);

} // namespace content
