/*
 * Runs a fixed sequence of static resets for state that outlives an engine. None takes an engine,
 * so the fixture can run them between two engines as well as around a test.
 */
#include "support/ProcessState.h"

#include "engine/core/MessageQueue.h"
#include "engine/device/JavaBridge.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GlobalObjectManager.h"
#include "game/foundation/TimerTool.h"
#include "game/platform/PlayTimeLimit.h"
#include "game/platform/SDKManager.h"
#include "game/platform/PrivacyPolicyTool.h"
#include "game/platform/Test.h"
#include "game/platform/VelaSDKCallback.h"
#include "game/platform/VelaSDKInterface.h"
#include "game/platform/Version.h"
#include "game/progression/BgSoundController.h"
#include "game/progression/GPG_Manager.h"
#include "game/progression/GameTool.h"

namespace testing_support {

// Back-to-back tests run this twice in a row, from one fixture's destructor and the next one's
// constructor, so each reset must accept state that is already clear.
void ResetProcessState() {
    // Services
    game::BgSoundController::ResetForTests();
    game::GPG_Manager::ResetForTests();
    game::PlayTimeLimit::ResetForTests();
    game::SDKManager::ResetForTests();
    game::VelaSDKCallback::ResetForTests();
    game::VelaSDKInterface::ResetForTests();
    // An activity set by one test would otherwise still be current in the next.
    engine::JavaBridge::SetCurrentActivity(nullptr);
    engine::MessageQueue::Clear();   // a message one test posted must not reach the next
    game::Version::ResetForTests();
    game::PrivacyPolicyTool::ResetForTests();
    game::Test::ResetForTests();
    // Game state
    game::GameTool::ResetForTests();
    game::TimerTool::ResetForTests();
    game::GameManager::ResetForTests();
    // The bus and every other global object
    game::GlobalObjectManager::ResetForTests();
}

} // namespace testing_support
