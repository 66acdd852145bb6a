/*
 * Implements the bridge as empty calls and constant flags, so game code can run the same paths on
 * iOS without asking which platform it is on. Arguments are ignored and no callback is raised from
 * here.
 */
#include "game/platform/SDKInterfaceIOS.h"

namespace game {

// Leaves the login state alone, so the facade's Pay keeps ending up here for as long as the
// callback object reports no login.
void SDKInterfaceIOS::Login() {}
void SDKInterfaceIOS::switchAccount() {}

void SDKInterfaceIOS::Pay(int, const std::string&, const std::string&, const std::string&) {}
void SDKInterfaceIOS::SetPropDeliveredComplete(const std::string&) {}
void SDKInterfaceIOS::Gift(const std::string&) {}

void SDKInterfaceIOS::ShowBanner(const std::string&) {}
void SDKInterfaceIOS::HideBanner() {}
void SDKInterfaceIOS::ShowSplash() {}
void SDKInterfaceIOS::ShowInters() {}
void SDKInterfaceIOS::ShowReward() {}
void SDKInterfaceIOS::showBigNative() {}
void SDKInterfaceIOS::hideBigNative() {}
void SDKInterfaceIOS::checkBigNative() {}
void SDKInterfaceIOS::showNativeInters() {}

// False makes the facade's ShowBigNative return before it hides a banner.
bool SDKInterfaceIOS::getBigNativeFlag() { return false; }
bool SDKInterfaceIOS::getIntersFlag() { return true; }
// True keeps the facade's ShowReward off its OpenNoAdTip branch.
bool SDKInterfaceIOS::getVideoFlag() { return true; }
bool SDKInterfaceIOS::isSupportExit() { return true; }
bool SDKInterfaceIOS::getNativeIntersFlag() { return false; }

void SDKInterfaceIOS::Exit() {}
void SDKInterfaceIOS::queryGameData(const std::string&) {}
void SDKInterfaceIOS::Openforum() {}
void SDKInterfaceIOS::OpenMoreGame() {}
void SDKInterfaceIOS::setVibrator(int) {}

void SDKInterfaceIOS::UmCustomEvent(const std::string&) {}
void SDKInterfaceIOS::UmRegisterEvent(const std::string&) {}
void SDKInterfaceIOS::UmCustomEvents(const std::string&) {}

void SDKInterfaceIOS::setGameArchive(const std::string&, const std::string&) {}
void SDKInterfaceIOS::getGameArchive(const std::string&) {}

} // namespace game
