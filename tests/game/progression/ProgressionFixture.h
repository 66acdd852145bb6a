// ProgressionFixture: the engine fixture for the wallet, skins and panels, and a listener that
// writes down the events it hears.
#pragma once

#include <vector>

#include "game/foundation/EventManager.h"
#include "game/platform/Version.h"
#include "game/progression/GPG_Manager.h"
#include "game/progression/GameTool.h"
#include "tests/game/foundation/FoundationFixture.h"

namespace progression_tests {

using ProgressionFixture = testing_support::EngineFixture;

struct HeardEvent {
    game::ClientEventType type;
    game::EventParams param;
    bool operator==(const HeardEvent&) const = default;
};

// Registers for the given types at once and unregisters them when it goes.
class EventLog : public game::IClientEventListener {
public:
    explicit EventLog(std::vector<game::ClientEventType> types) : types(std::move(types)) {
        for (auto type : this->types) game::EventManager::Instance().RegisterClientEventListener(type, this);
    }
    ~EventLog() override {
        for (auto type : types) game::EventManager::Instance().UnRegisterClientEventListener(type, this);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void OnClientEventHandler(game::ClientEventType type, const game::EventParams& param) override {
        heard.push_back({type, param});
    }

    std::vector<HeardEvent> heard;

private:
    std::vector<game::ClientEventType> types;
};

} // namespace progression_tests
