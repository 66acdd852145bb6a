/*
 * Forwards channel SDK requests to the Android host activity. Most methods reduce to a message
 * number and a text, which pass through SendMessageToAndroid and SDKCall to one Java method; the
 * yes-or-no queries instead call a Java method by its own name. Both paths use the activity taken
 * at construction, and requests return nothing to the caller.
 */
#include "game/platform/SDKInterfaceAndroid.h"

#include "engine/device/JavaBridge.h"
#include "engine/device/Json.h"
#include "engine/log/Log.h"
#include "game/platform/VelaSDK.h"

namespace game {

using Send = VelaSDK::SendAndroid;

// The activity is fetched once, here; if there is none, this single error line stands for all the
// calls dropped later.
SDKInterfaceAndroid::SDKInterfaceAndroid() : jo(engine::JavaBridge::CurrentActivity()) {
    if (!jo) engine::Log::Error("SDKInterfaceAndroid: no host activity, channel SDK calls are dropped");
}

// The argument order, number first and text second, is what the Java method is matched against, so
// both must keep their types.
void SDKInterfaceAndroid::SDKCall(std::string_view method, int Type, const std::string& msg) {
    if (jo) (void)jo->Call(method, {Type, msg});   // a failed call has been logged; nothing waits for it
}

// With no host activity the answer is false, so callers see an ad or feature as unavailable.
bool SDKInterfaceAndroid::SDKCallBool(std::string_view method) { return jo && jo->CallBool(method); }

// The number alone tells the host which request this is; requests without data still send an empty
// text, so the Java call has the same two arguments each time.
void SDKInterfaceAndroid::SendMessageToAndroid(int Type, const std::string& msg) { SDKCall(kMessageMethod, Type, msg); }

void SDKInterfaceAndroid::Login() { SendMessageToAndroid(Send::Login, ""); }
void SDKInterfaceAndroid::switchAccount() { SendMessageToAndroid(22, ""); }

void SDKInterfaceAndroid::Pay(int Price, const std::string& ProductId, const std::string& ProductName,
                              const std::string& ProductDesc) {
    // The native side reads the members in this order.
    engine::OrderedJson pay = engine::OrderedJson::object();
    // The ordered JSON type writes members in the order they are assigned, so moving these lines
    // changes the text sent. Price goes as a number, the other three as strings.
    pay["Price"] = Price;
    pay["ProductId"] = ProductId;
    pay["ProductName"] = ProductName;
    pay["ProductDesc"] = ProductDesc;
    SendMessageToAndroid(Send::Pay, engine::DumpJson(pay));
}

void SDKInterfaceAndroid::SetPropDeliveredComplete(const std::string& orderId) { SendMessageToAndroid(Send::payOK, orderId); }
void SDKInterfaceAndroid::Gift(const std::string& msg) { SendMessageToAndroid(Send::Gift, msg); }

void SDKInterfaceAndroid::ShowBanner(const std::string& msg) { SendMessageToAndroid(Send::BannerAD, msg); }
void SDKInterfaceAndroid::HideBanner() { SendMessageToAndroid(Send::HideBanner, ""); }
void SDKInterfaceAndroid::ShowSplash() { SendMessageToAndroid(Send::ShowSplash, ""); }
void SDKInterfaceAndroid::ShowInters() { SendMessageToAndroid(Send::ShowInterVideo, ""); }
void SDKInterfaceAndroid::ShowReward() { SendMessageToAndroid(Send::ShowRewardedVideo, ""); }
void SDKInterfaceAndroid::hideBigNative() { SendMessageToAndroid(16, ""); }
void SDKInterfaceAndroid::checkBigNative() { SendMessageToAndroid(17, ""); }
void SDKInterfaceAndroid::showBigNative() { SendMessageToAndroid(19, ""); }
void SDKInterfaceAndroid::showNativeInters() { SendMessageToAndroid(27, ""); }

// The literal in each of these queries is the Java method's name, so it must change together with
// the host's, not with the C++ name.
bool SDKInterfaceAndroid::getBigNativeFlag() { return SDKCallBool("getBigNativeFlag"); }
bool SDKInterfaceAndroid::getIntersFlag() { return SDKCallBool("getIntersFlag"); }
bool SDKInterfaceAndroid::getVideoFlag() { return SDKCallBool("getVideoFlag"); }
bool SDKInterfaceAndroid::isSupportExit() { return SDKCallBool("isSupportExit"); }
bool SDKInterfaceAndroid::getNativeIntersFlag() { return SDKCallBool("getNativeIntersFlag"); }

void SDKInterfaceAndroid::Exit() { SendMessageToAndroid(Send::Exit, ""); }
void SDKInterfaceAndroid::queryGameData(const std::string& Url) { SendMessageToAndroid(Send::queryGameData, Url); }
void SDKInterfaceAndroid::Openforum() { SendMessageToAndroid(Send::OpenMoment, ""); }
void SDKInterfaceAndroid::OpenMoreGame() { SendMessageToAndroid(18, ""); }
// The message carries only text, so the time is sent as decimal digits: 50 goes out as "50".
void SDKInterfaceAndroid::setVibrator(int vibratorTime) { SendMessageToAndroid(28, std::to_string(vibratorTime)); }

void SDKInterfaceAndroid::UmCustomEvent(const std::string& eventName) { SendMessageToAndroid(20, eventName); }
void SDKInterfaceAndroid::UmCustomEvents(const std::string& eventData) { SendMessageToAndroid(21, eventData); }
void SDKInterfaceAndroid::UmRegisterEvent(const std::string& eventName) { SendMessageToAndroid(24, eventName); }

void SDKInterfaceAndroid::setGameArchive(const std::string& GameArchiveVersion, const std::string& data) {
    // Version and data share the one text argument, joined by an underscore: version "2" with data
    // "abc" is sent as "2_abc".
    SendMessageToAndroid(25, GameArchiveVersion + "_" + data);
}
void SDKInterfaceAndroid::getGameArchive(const std::string& GameArchiveVersion) {
    // Only the version is sent, without the underscore, and the archive is not returned from this
    // call.
    SendMessageToAndroid(26, GameArchiveVersion);
}

} // namespace game
