// FoundationFixture: the engine fixture for the bus, the shared race state and the timers, and
// a listener that writes down what it hears.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/process/ProcessState.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GlobalObjectManager.h"
#include "game/foundation/TimerTool.h"
#include "support/EngineFixture.h"

namespace foundation_tests {

using FoundationFixture = testing_support::EngineFixture;

using Journal = std::shared_ptr<std::vector<std::string>>;

// A listener that notes its name in a journal on every event, then runs what the test gave it.
struct Probe : game::IClientEventListener {
    Probe(std::string name, Journal journal) : name(std::move(name)), journal(std::move(journal)) {}

    void OnClientEventHandler(game::ClientEventType type, const game::EventParams& param) override {
        journal->push_back(name);
        lastParam = &param;
        ++calls;
        if (onEvent) onEvent(type, param);
    }

    std::string name;
    Journal journal;
    std::function<void(game::ClientEventType, const game::EventParams&)> onEvent;
    const game::EventParams* lastParam = nullptr;
    int calls = 0;
};

} // namespace foundation_tests
