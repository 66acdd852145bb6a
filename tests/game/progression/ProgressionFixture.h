// ProgressionFixture: an engine fixture that starts and ends every test with fresh
// process-wide state (the bus, the shared race state, GameTool, the channel, the game
// services), and a listener that writes down the events it hears.
#pragma once

#include <vector>

#include "game/foundation/EventManager.h"
#include "game/platform/Version.h"
#include "game/progression/GPG_Manager.h"
#include "game/progression/GameTool.h"
#include "tests/game/foundation/FoundationFixture.h"

namespace progression_tests {

inline void ResetProcessState() {
    foundation_tests::ResetProcessState();
    game::GameTool::ResetForTests();
    game::Version::ResetForTests();
    game::GPG_Manager::ResetForTests();
}

class ProgressionFixture : public testing_support::EngineFixture {
protected:
    ProgressionFixture() { ResetProcessState(); }
    ~ProgressionFixture() override { ResetProcessState(); }
};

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
