// PlatformFixture: fresh bridge and facade state, a recording Android host activity and a journal of events.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/device/JavaBridge.h"
#include "game/foundation/EventManager.h"
#include "game/platform/SDKInterfaceAndroid.h"
#include "game/platform/SDKManager.h"
#include "game/platform/VelaSDKCallback.h"
#include "game/platform/VelaSDKInterface.h"
#include "game/platform/Version.h"
#include "game/progression/GameTool.h"
#include "tests/game/foundation/FoundationFixture.h"

namespace platform_tests {

using Journal = std::shared_ptr<std::vector<std::string>>;

// The host activity: writes each call as "code:text" or "?flagName" into the journal.
struct FakeActivity : engine::JavaObject {
    explicit FakeActivity(Journal journal) : journal(std::move(journal)) {}

    // A call with an int and a text is a message; a call without arguments asks a flag.
    std::optional<engine::JavaValue> Call(std::string_view method, const engine::JavaArgs& args) override {
        if (args.size() == 2 && args[0].IsInt() && args[1].IsString()) {
            methods.emplace_back(method);
            journal->push_back(std::to_string(args[0].AsInt()) + ":" + args[1].AsString());
            return engine::JavaValue();
        }
        journal->push_back("?" + std::string(method));
        const auto it = flags.find(std::string(method));
        return engine::JavaValue(it != flags.end() && it->second);
    }

    Journal journal;
    std::vector<std::string> methods;     // the Java method of every message call
    std::map<std::string, bool> flags;    // what each flag method answers; absent: false
};

// Hears every event type and writes "Type" or "Type(param)" into the journal.
struct EventJournal : game::IClientEventListener {
    explicit EventJournal(Journal journal) : journal(std::move(journal)) {
        for (int t = 0; t < game::kClientEventTypeCount; ++t)
            game::EventManager::Instance().RegisterClientEventListener(static_cast<game::ClientEventType>(t), this);
    }
    ~EventJournal() override {
        for (int t = 0; t < game::kClientEventTypeCount; ++t)
            game::EventManager::Instance().UnRegisterClientEventListener(static_cast<game::ClientEventType>(t), this);
    }
    void OnClientEventHandler(game::ClientEventType type, const game::EventParams& param) override {
        std::string entry = game::ToString(type);
        for (const auto& p : param)
            entry += "(" + (std::holds_alternative<int>(p) ? std::to_string(std::get<int>(p)) : std::get<std::string>(p)) + ")";
        journal->push_back(entry);
    }
    Journal journal;
};

class PlatformFixture : public testing_support::EngineFixture {
protected:
    ~PlatformFixture() override {
        events.reset();
        engine.reset();   // the facade's last hooks still see this test's bridge
    }

    // Makes the bridge the Android one, talking to the recording activity.
    void UseAndroidBridge() {
        engine::JavaBridge::SetCurrentActivity(activity);
        game::VelaSDKInterface::ReplaceInstance(std::make_unique<game::SDKInterfaceAndroid>());
    }
    void ListenToEvents() { events = std::make_unique<EventJournal>(journal); }
    std::vector<std::string> Take() {
        std::vector<std::string> taken = *journal;
        journal->clear();
        return taken;
    }

    Journal journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeActivity> activity = std::make_shared<FakeActivity>(journal);
    std::unique_ptr<EventJournal> events;
};

using Lines = std::vector<std::string>;

} // namespace platform_tests
