/*
 * Checks that one reset puts the registered process-wide state back to what a fresh start reads,
 * comparing the text that each entry's describe() gives. A table keyed by registered name holds a
 * change for each piece, and the first test keeps table and registry in step. The others apply the
 * changes and reset them, pin the order of the entries, and compare a reset with the readings
 * printed by a new process running this same program.
 */
#include "engine/process/ProcessState.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/MessageQueue.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/JavaObject.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GlobalObjectManager.h"
#include "game/foundation/TimerTool.h"
#include "game/platform/AdMediation.h"
#include "game/platform/PlayTimeLimit.h"
#include "game/platform/PrivacyPolicyTool.h"
#include "game/platform/SDKManager.h"
#include "game/platform/Test.h"
#include "game/platform/VelaSDKCallback.h"
#include "game/platform/VelaSDKInterface.h"
#include "game/platform/Version.h"
#include "game/progression/BgSoundController.h"
#include "game/progression/DailyRewards.h"
#include "game/progression/GPG_Manager.h"
#include "game/progression/GameTool.h"
#include "support/EngineFixture.h"
#include "support/RunCommand.h"

namespace {

using engine::ProcessState;
using Descriptions = std::map<std::string, std::string>;

// Answers every Java call with no value; it is here so that the bridge has an activity to hold.
struct SilentActivity : engine::JavaObject {
    std::optional<engine::JavaValue> Call(std::string_view, const engine::JavaArgs&) override { return std::nullopt; }
};

// How a run of the game changes each registered piece, by its registered name. A piece that
// registers without a line here fails the test, so each new one must say how it is changed.
const std::map<std::string, std::function<void(engine::Engine&)>, std::less<>> kChanges = {
    {"BgSoundController", [](engine::Engine& e) { e.CreateObject("music").AddComponent<game::BgSoundController>(); }},
    {"GPG_Manager", [](engine::Engine& e) { e.CreateObject("services").AddComponent<game::GPG_Manager>(); }},
    {"PlayTimeLimit",
     [](engine::Engine&) {
         game::PlayTimeLimit::Install({});
         game::PlayTimeLimit::IsUsedUp = true;
     }},
    {"SDKManager",
     [](engine::Engine&) {
         (void)game::SDKManager::Instance();
         game::SDKManager::mShowBannerOffestTime = 30.f;
         game::SDKManager::mShowIntersOffestTime = 40.f;
     }},
    {"VelaSDKCallback", [](engine::Engine&) { (void)game::VelaSDKCallback::InitCallback(); }},
    {"VelaSDKInterface", [](engine::Engine&) { (void)game::VelaSDKInterface::Instance(); }},
    {"JavaBridge", [](engine::Engine&) { engine::JavaBridge::SetCurrentActivity(std::make_shared<SilentActivity>()); }},
    {"MessageQueue", [](engine::Engine&) { engine::MessageQueue::Post("OrvexReceive", "recieveMessageFromAndroid", "{}"); }},
    {"Version",
     [](engine::Engine&) {
         using Channel = game::Version::Channel;
         // Picks a channel other than the built one, so that the change shows in whichever build
         // runs the test: a build for None gets XiaoMi, and one for XiaoMi gets None.
         game::Version::SetChannelForTests(game::Version::BuiltChannel() == Channel::None ? Channel::XiaoMi : Channel::None);
     }},
    {"PrivacyPolicyTool", [](engine::Engine&) { game::PrivacyPolicyTool::LoadDefaultContent(); }},
    {"Test", [](engine::Engine&) { game::Test::selectDate = 638'000'000'000'000'000; }},
    {"AdMediation", [](engine::Engine& e) { e.CreateObject("ads").AddComponent<game::AdMediation>(); }},
    // Every field, so that a field the reset leaves out shows.
    {"GameTool",
     [](engine::Engine&) {
         using game::GameTool;
         GameTool::isSelected = GameTool::IsSelected_Sign = GameTool::IsOpenHealthSystem = true;
         GameTool::GameTime = 60;
         GameTool::ADTime = 5;
         GameTool::AutoTimer = 600;
         GameTool::CoinPack1Max = GameTool::CoinPack2Max = GameTool::CoinPack3Max = 9;
         GameTool::UnlockSkinList = {4, 8};
         GameTool::LastSelectSkinIndex = 3;
         GameTool::isTrialInForce = true;
         GameTool::skinCount = 12;
     }},
    {"TimerTool",
     [](engine::Engine&) {
         game::TimerTool::IsHaveShowSplash = game::TimerTool::IsFirstShowSplash = true;
         game::TimerTool::IsFirstShowInters = false;
         game::TimerTool::LastDateTime = 42;
     }},
    {"GameManager", [](engine::Engine&) { game::GameManager::Instance().winCount = 3; }},
    {"DailyRewardsCore",
     [](engine::Engine& e) {
         const engine::Engine::BuildBatch batch(e);   // wakes the tracker once it is a singleton
         // The flag is set while the batch is still open. The batch closes at the end of this
         // lambda, so the statement must stay inside its scope.
         e.CreateObject("daily").AddComponent<game::DailyRewards>().isSingleton = true;
     }},
    {"GlobalObjectManager",
     [](engine::Engine& e) {
         (void)game::EventManager::Instance();
         game::GlobalObjectManager::Retain(e.CreateObject("kept"));
     }},
};

// Readings are keyed by name, so two entries with one name would collapse into the later one; the
// first test rules that out.
Descriptions Describe() {
    Descriptions now;
    for (const ProcessState::Entry& entry : ProcessState::Registered()) now[std::string(entry.name)] = entry.describe();
    return now;
}

class ProcessStateReset : public testing_support::EngineFixture {};

TEST_F(ProcessStateReset, KnowsHowEveryRegisteredPieceIsChangedAndNoOtherName) {
    std::set<std::string> registered;
    for (const ProcessState::Entry& entry : ProcessState::Registered()) {
        // insert() gives false for a name already in the set, which is how a second registration
        // shows.
        EXPECT_TRUE(registered.insert(std::string(entry.name)).second) << entry.name << " registers twice";
        EXPECT_TRUE(kChanges.contains(entry.name)) << entry.name << " has no change in this test's table";
    }
    // The opposite direction: a row whose piece was renamed or removed fails here instead of being
    // silently passed over by the next test.
    for (const auto& [name, change] : kChanges) EXPECT_TRUE(registered.contains(name)) << name << " is not registered";
}

TEST_F(ProcessStateReset, PutsEveryChangedPieceBackToItsFirstValue) {
    const Descriptions first = Describe();
    // All changes are made before anything is read again, so a single reset has to undo them
    // together. A piece without a row is skipped, as the test above already reports it.
    for (const ProcessState::Entry& entry : ProcessState::Registered())
        if (const auto change = kChanges.find(entry.name); change != kChanges.end()) change->second(GetEngine());
    const Descriptions changed = Describe();
    // Guards the comparison at the end: a piece whose change does not show in its text would pass
    // there even if the reset ignored it.
    for (const auto& [name, value] : first) EXPECT_NE(changed.at(name), value) << name << " did not change";
    // While the engine still runs, so that a handle the reset leaves set still reads set.
    ProcessState::ResetAll();
    const Descriptions after = Describe();
    for (const auto& [name, value] : first) EXPECT_EQ(after.at(name), value) << name;
}

// The services go first and the bus's registry last, as a run of the game brings them into
// being in the reverse order.
TEST_F(ProcessStateReset, GoesFromTheServicesToTheRegistryOfGlobalObjects) {
    std::string order;
    for (const ProcessState::Entry& entry : ProcessState::Registered()) order += std::string(entry.name) + " ";
    // Each name is followed by a space, the last one too, so the expected text ends in one. A new
    // piece must be added here at its place in the order.
    EXPECT_EQ(order,
              "BgSoundController GPG_Manager PlayTimeLimit SDKManager VelaSDKCallback VelaSDKInterface JavaBridge "
              "MessageQueue Version PrivacyPolicyTool Test AdMediation GameTool TimerTool GameManager DailyRewardsCore "
              "GlobalObjectManager ");
}

// This test runs again in a process of its own, which prints what a fresh start finds before
// anything has run; the reset must leave each piece reading just so.
constexpr const char* kFreshRun = "GALLOP_PRINT_FRESH_PROCESS_STATE";

// A plain TEST, so no fixture starts an engine before the child reads its state. The same body
// serves both processes, and the environment variable tells them apart.
TEST(ProcessStateAtStart, IsWhatTheResetLeaves) {
    // Only the variable's presence counts, not its value. Returning here also keeps the child from
    // starting a child of its own.
    if (std::getenv(kFreshRun)) {
        for (const auto& [name, value] : Describe()) std::printf("fresh %s=%s\n", name.c_str(), value.c_str());
        return;
    }
    // The link is resolved here, in the parent, because /proc/self means whichever process reads
    // it; the command started below would find itself there.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    // The assignment in front of the command sets the variable for the child alone. The quotes
    // keep a path with spaces in one piece, and the filter keeps other tests from touching the
    // state first.
    const testing_support::CommandOutput fresh = testing_support::RunCommand(
        std::string(kFreshRun) + "=1 '" + self.string() + "' --gtest_filter=ProcessStateAtStart.IsWhatTheResetLeaves");
    ASSERT_EQ(fresh.code, 0) << fresh.text;
    Descriptions atStart;
    std::istringstream lines(fresh.text);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("fresh ")) {
            // Splits at the first equals sign, so a value may hold more of them but a name may
            // not. For "fresh Version=a=b" the sign is at 13, giving the 7 letters "Version" and
            // the value "a=b". A value must fit on one line, since lines without the prefix are
            // skipped as test output.
            const auto equals = line.find('=');
            atStart[line.substr(6, equals - 6)] = line.substr(equals + 1);
        }
    // Earlier tests in this process may have left pieces changed, so the reset comes before the
    // reading.
    ProcessState::ResetAll();
    // Comparing whole maps checks the names as well as the values, so a piece missing from the
    // child's output fails too.
    EXPECT_EQ(Describe(), atStart);
}

} // namespace
