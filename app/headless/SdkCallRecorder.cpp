/*
 * Keeps a list of the names of the SDK calls the game makes while the default SDK implementation
 * still answers them. A recorder wraps that implementation and appends to the list on each
 * forwarded call. The recording object installs a recorder as the game's shared SDK instance when
 * constructed and drops the instance when destroyed, so its lifetime bounds what is captured. The
 * list has to be read before then.
 */
#include "app/headless/SdkCallRecorder.h"

#include "game/platform/SDKInterfaceDefault.h"

namespace headless {

SdkCallRecorder::SdkCallRecorder() : inner(std::make_unique<game::SDKInterfaceDefault>()) {}

SdkCallRecorder::~SdkCallRecorder() = default;

// Each call is noted, then handed on unchanged.
void SdkCallRecorder::Login() {
    // The name goes in before the call is handed on, so if the inner call led to another recorded
    // one, the outer name would still come first.
    calls.emplace_back("Login");
    inner->Login();
}
void SdkCallRecorder::switchAccount() {
    calls.emplace_back("switchAccount");
    inner->switchAccount();
}
// Only the operation name is kept: a Pay with a price of 6 and one of 30 both add just "Pay".
void SdkCallRecorder::Pay(int Price, const std::string& ProductId, const std::string& ProductName, const std::string& ProductDesc) {
    calls.emplace_back("Pay");
    inner->Pay(Price, ProductId, ProductName, ProductDesc);
}
void SdkCallRecorder::SetPropDeliveredComplete(const std::string& orderId) {
    calls.emplace_back("SetPropDeliveredComplete");
    inner->SetPropDeliveredComplete(orderId);
}
void SdkCallRecorder::Gift(const std::string& msg) {
    calls.emplace_back("Gift");
    inner->Gift(msg);
}
void SdkCallRecorder::ShowBanner(const std::string& msg) {
    calls.emplace_back("ShowBanner");
    inner->ShowBanner(msg);
}
void SdkCallRecorder::HideBanner() {
    calls.emplace_back("HideBanner");
    inner->HideBanner();
}
void SdkCallRecorder::ShowSplash() {
    calls.emplace_back("ShowSplash");
    inner->ShowSplash();
}
void SdkCallRecorder::ShowInters() {
    calls.emplace_back("ShowInters");
    inner->ShowInters();
}
void SdkCallRecorder::ShowReward() {
    calls.emplace_back("ShowReward");
    inner->ShowReward();
}
void SdkCallRecorder::showBigNative() {
    calls.emplace_back("showBigNative");
    inner->showBigNative();
}
void SdkCallRecorder::hideBigNative() {
    calls.emplace_back("hideBigNative");
    inner->hideBigNative();
}
void SdkCallRecorder::checkBigNative() {
    calls.emplace_back("checkBigNative");
    inner->checkBigNative();
}
void SdkCallRecorder::showNativeInters() {
    calls.emplace_back("showNativeInters");
    inner->showNativeInters();
}
// Queries are listed too, so a flag polled three times adds three entries. The answer comes from
// the wrapped implementation and is not recorded.
bool SdkCallRecorder::getBigNativeFlag() {
    calls.emplace_back("getBigNativeFlag");
    return inner->getBigNativeFlag();
}
bool SdkCallRecorder::getIntersFlag() {
    calls.emplace_back("getIntersFlag");
    return inner->getIntersFlag();
}
bool SdkCallRecorder::getVideoFlag() {
    calls.emplace_back("getVideoFlag");
    return inner->getVideoFlag();
}
bool SdkCallRecorder::isSupportExit() {
    calls.emplace_back("isSupportExit");
    return inner->isSupportExit();
}
bool SdkCallRecorder::getNativeIntersFlag() {
    calls.emplace_back("getNativeIntersFlag");
    return inner->getNativeIntersFlag();
}
void SdkCallRecorder::Exit() {
    calls.emplace_back("Exit");
    inner->Exit();
}
void SdkCallRecorder::queryGameData(const std::string& Url) {
    calls.emplace_back("queryGameData");
    inner->queryGameData(Url);
}
void SdkCallRecorder::Openforum() {
    calls.emplace_back("Openforum");
    inner->Openforum();
}
void SdkCallRecorder::OpenMoreGame() {
    calls.emplace_back("OpenMoreGame");
    inner->OpenMoreGame();
}
void SdkCallRecorder::setVibrator(int vibratorTime) {
    calls.emplace_back("setVibrator");
    inner->setVibrator(vibratorTime);
}
// The list shows that an event was sent, not which one, as eventName is only passed on.
void SdkCallRecorder::UmCustomEvent(const std::string& eventName) {
    calls.emplace_back("UmCustomEvent");
    inner->UmCustomEvent(eventName);
}
void SdkCallRecorder::UmRegisterEvent(const std::string& eventName) {
    calls.emplace_back("UmRegisterEvent");
    inner->UmRegisterEvent(eventName);
}
void SdkCallRecorder::UmCustomEvents(const std::string& eventData) {
    calls.emplace_back("UmCustomEvents");
    inner->UmCustomEvents(eventData);
}
void SdkCallRecorder::setGameArchive(const std::string& GameArchiveVersion, const std::string& data) {
    calls.emplace_back("setGameArchive");
    inner->setGameArchive(GameArchiveVersion, data);
}
void SdkCallRecorder::getGameArchive(const std::string& GameArchiveVersion) {
    calls.emplace_back("getGameArchive");
    inner->getGameArchive(GameArchiveVersion);
}

// The plain pointer is taken before the move, which leaves fresh null. Ownership goes to the
// shared instance, so recorder may be used only while that instance is still installed.
SdkCallRecording::SdkCallRecording() {
    auto fresh = std::make_unique<SdkCallRecorder>();
    recorder = fresh.get();
    game::VelaSDKInterface::ReplaceInstance(std::move(fresh));
}

// An instance that was there before the recording is not put back.
SdkCallRecording::~SdkCallRecording() { game::VelaSDKInterface::DropInstance(); }

// Returned by value, so the caller's list outlives the recorder.
std::vector<std::string> SdkCallRecording::Calls() const { return recorder->Calls(); }

} // namespace headless
