// QuestScreen: the race scene's experience ladder — the quest manager with its ladder file, and
// the level-up, list and reward panels on the race screen's canvas.
#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

namespace game {
class QuestManager;
}

namespace content {

struct QuestScreen {
    engine::Handle<game::QuestManager> questManager;   // the race controller's questManager
    engine::Handle<engine::SceneObject> levelUpPanel;
    engine::Handle<engine::SceneObject> questPanel;
    engine::Handle<engine::SceneObject> rewardPanel;
};

// Reads dataFolder/quests.json. A file that does not load is logged with its name and entry and
// leaves the ladder empty: wins then earn no experience and no level is ever reached.
QuestScreen BuildQuestScreen(engine::Engine& engine, engine::SceneObject& canvas, const std::string& dataFolder);

} // namespace content
