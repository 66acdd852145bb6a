/*
 * Turns JSON text from the native side into calls on the handlers stored in VelaSDKInterface. A
 * message passes through recieveMessageFromAndroid, which checks the envelope, then Dowork, which
 * picks a route by type code; pay and redeem results are parsed a second time because their
 * payload is itself JSON text. Each route ends in a method that calls the matching slot if it is
 * filled. A decoding failure on the way logs one line through Drop and stops there, so handlers
 * never see half-decoded data.
 */
#include "game/platform/VelaSDKCallback.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/device/Json.h"
#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "game/platform/VelaSDK.h"
#include "game/platform/VelaSDKInterface.h"

namespace game {

namespace {

using From = VelaSDK::FromAndroid;

// A whole decimal text of a 32-bit signed integer ("7", "-1"); anything else is no number.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    // from_chars accepts a numeric prefix, so "12a" parses as 12 with stop at the 'a'; comparing
    // stop with end rejects it. "2147483648" fails through error, as it exceeds a 32-bit int.
    if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return value;
}

// Outside text goes into the log with its control characters escaped, so a payload cannot
// forge log lines of its own.
std::string ForLog(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
        // values below 0x20; the unsigned copy lets them through unescaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            // The high and low half of the byte each pick one digit: a newline, 0x0a, becomes the
            // four characters \x0a.
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

// Returns void, so a void decoder can log and leave in one statement with return Drop(...).
void Drop(std::string_view why) { engine::Log::Error(std::string("recieveMessageFromAndroid: ") + std::string(why)); }

// A payload is text: a JSON string as it is, a number as its decimal text. A nested object
// or anything else has no text form the native side meant, so it is not taken.
std::optional<std::string> PayloadText(const engine::Json& message, std::string_view key) {
    const auto it = message.find(key);
    if (it == message.end() || !(it->is_string() || it->is_number())) return std::nullopt;
    return engine::MemberText(message, key);
}

void Run(const std::function<void()>& slot) {
    if (!slot) return;
    // Assigning to a std::function destroys the callable it held, so calling the slot directly
    // could destroy the handler in the middle of its own call. The copy stays alive until the call
    // returns.
    const auto handler = slot;   // a handler may replace its own slot while it runs
    handler();
}

} // namespace

VelaSDKCallback::VelaSDKCallback() {
    // The handler belongs to this component and goes with it.
    BindMessage(std::string(kMessageName), [this](const std::string& data) { recieveMessageFromAndroid(data); });
}

VelaSDKCallback& VelaSDKCallback::InitCallback() {
    // A receiver that was destroyed is replaced as well as one never made. The new component
    // starts with IsLogin and IsShowLogin false.
    if (!_instance || _instance->IsDestroyed()) {
        engine::Engine& engine = engine::Engine::Current();
        engine::SceneObject& receiver = engine.CreateObject(std::string(kObjectName));
        _instance = &receiver.AddComponent<VelaSDKCallback>();
        engine.DontDestroyOnLoad(receiver);
    }
    return *_instance;
}

engine::Handle<VelaSDKCallback> VelaSDKCallback::_instance;

const engine::ProcessState::Registrar VelaSDKCallback::processState(
    {.name = "VelaSDKCallback",
     .rank = engine::ProcessState::kServices + 5,
     .reset = [] { _instance.Reset(); },
     .describe = []() -> std::string { return _instance ? "a receiver" : "no receiver"; }});

// Checks run from the outside in, and each has its own log text: valid JSON, an object, a type
// that reads as an integer, then a usable payload. Dowork is reached only when all of them hold.
void VelaSDKCallback::recieveMessageFromAndroid(const std::string& data) {
    std::string why;
    const std::optional<engine::Json> message = engine::ParseJson(data, &why);
    if (!message) return Drop(why);
    if (!message->is_object()) return Drop("not a JSON object");
    const std::optional<std::string> typeText = engine::MemberText(*message, "type");
    if (!typeText) return Drop("no \"type\"");
    const std::optional<int> type = ParseInt(*typeText);
    if (!type) return Drop("\"type\" is not a decimal integer: " + ForLog(*typeText));
    // Required for every type, even those whose route ignores the payload: {"type": 2} alone is
    // dropped and reports no login. Testing presence separately keeps a missing msg apart from one
    // of the wrong kind in the log.
    if (!message->contains("msg")) return Drop("no \"msg\"");
    const std::optional<std::string> payload = PayloadText(*message, "msg");
    if (!payload) return Drop("\"msg\" is neither a string nor a number");
    Dowork(*type, *payload);
}

// Routes by the codes in VelaSDK::FromAndroid. Payloads go on as text; only PayResult and
// RedeemResult decode theirs further. A new inbound code needs a case here, or it falls silently
// into default.
void VelaSDKCallback::Dowork(int Type, const std::string& msg) {
    switch (Type) {
    case From::InitSDKSuccessful:
        engine::Log::Info("InitSDKSuccessful PLXSDK 调用成功");
        OnInitSDKSuccessful();
        break;
    case From::InitSDKFail:
        engine::Log::Info("InitSDKFail PLXSDK 调用失败");
        OnInitSDKFail();
        break;
    case From::LoginSuccess:
        engine::Log::Info("LoginSuccess PLXSDK 调用成功");
        OnLoginSuccess();
        break;
    case From::LoginFail:
        engine::Log::Info("LoginFail PLXSDK 调用失败");
        OnLoginFail();
        break;
    case From::PayResult: PayResult(msg); break;
    case From::onRedeemResult: RedeemResult(msg); break;
    // The generic result code, 7, is treated as the rewarded video's answer, so its payload, such
    // as "1", goes to the reward slot.
    case From::onResult: OnRewardVideo(msg); break;
    case From::onResourceResult: OnResourceResult(msg); break;
    case From::LogOut: OnLoginOut(); break;
    case From::onSwitchAccount: OnSwitchAccount(); break;
    case From::getGameArchive:
        engine::Log::Info("msg::::::::::存档" + ForLog(msg));
        OnGetGameArchiveSuccessful(From::getGameArchive, msg);
        break;
    default: break;   // Exit (the channel exits by itself), 11 and unknown codes
    }
}

// All three fields must be present and payResult must be a whole integer before the slot is
// called. A failure is only logged, so the pay handler hears nothing about that order.
void VelaSDKCallback::PayResult(const std::string& msg) {
    std::string why;
    const std::optional<engine::Json> result = engine::ParseJson(msg, &why);
    if (!result) return Drop("pay result: " + why);
    if (!result->is_object()) return Drop("pay result is not a JSON object");
    const std::optional<std::string> payText = engine::MemberText(*result, "payResult");
    const std::optional<std::string> productId = engine::MemberText(*result, "productId");
    const std::optional<std::string> orderId = engine::MemberText(*result, "orderId");
    if (!payText || !productId || !orderId) return Drop("pay result lacks payResult, productId or orderId");
    const std::optional<int> payResult = ParseInt(*payText);
    if (!payResult) return Drop("payResult is not a decimal integer: " + ForLog(*payText));
    OnPayResult(*payResult, *productId, *orderId);
}

void VelaSDKCallback::RedeemResult(const std::string& msg) {
    std::string why;
    const std::optional<engine::Json> result = engine::ParseJson(msg, &why);
    if (!result) return Drop("redeem result: " + why);
    if (!result->is_object()) return Drop("redeem result is not a JSON object");
    const auto number = result->find("propNumber");
    const std::optional<std::string> propType = engine::MemberText(*result, "propType");
    const std::optional<std::string> text = engine::MemberText(*result, "msg");
    // This test for end() must stay ahead of the lines that dereference number.
    if (number == result->end() || !propType || !text) return Drop("redeem result lacks propNumber, propType or msg");
    if (!number->is_number_integer()) return Drop("propNumber is not a JSON integer");
    // An integer beyond 32 bits is no count of items the game could grant.
    const bool fits = number->is_number_unsigned()
                          ? number->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : number->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                number->get<std::int64_t>() <= std::numeric_limits<int>::max();
    // 2147483647 passes and 2147483648 is dropped. With the range settled here, the cast to int
    // below cannot change the value; negative numbers down to the int minimum still go through.
    if (!fits) return Drop("propNumber is out of range");
    OnRedeemResult(static_cast<int>(number->get<std::int64_t>()), *propType, *text);
}

void VelaSDKCallback::OnInitSDKSuccessful() { Run(VelaSDKInterface::Instance().OnInitSDKSuccessful); }
void VelaSDKCallback::OnInitSDKFail() { Run(VelaSDKInterface::Instance().OnInitSDKFail); }

void VelaSDKCallback::OnLoginSuccess() {
    // With no handler set, the method leaves before the flag, so IsLogin records only successes
    // that were delivered to a handler.
    if (!VelaSDKInterface::Instance().OnLoginSuccess) return;
    Run(VelaSDKInterface::Instance().OnLoginSuccess);
    // Set after the handler returns; during the first successful login the handler still reads
    // false.
    IsLogin = true;
}

void VelaSDKCallback::OnLoginFail() { Run(VelaSDKInterface::Instance().OnLoginFail); }
void VelaSDKCallback::OnLoginOut() { Run(VelaSDKInterface::Instance().OnLoginOut); }
void VelaSDKCallback::OnSwitchAccount() { Run(VelaSDKInterface::Instance().OnSwitchAccount); }

void VelaSDKCallback::OnPayResult(int code, const std::string& productId, const std::string& orderId) {
    // The local copy does for slots with arguments what Run does for those without: the handler
    // may reassign its slot while running. The other methods below that pass arguments follow the
    // same pattern.
    if (const auto handler = VelaSDKInterface::Instance().OnPayResult) handler(code, productId, orderId);
}

void VelaSDKCallback::OnRedeemResult(int propNumber, const std::string& propType, const std::string& msg) {
    if (const auto handler = VelaSDKInterface::Instance().OnRedeemResult) handler(propNumber, propType, msg);
}

void VelaSDKCallback::OnResourceResult(const std::string& msg) {
    if (const auto handler = VelaSDKInterface::Instance().OnResourceResult) handler(msg);
}

void VelaSDKCallback::OnRewardVideo(const std::string& code) {
    // The code stays text and is not judged here; the handler decides what it means, as
    // UiCanvas_CodeNotEnough does by comparing it with "1".
    if (const auto handler = VelaSDKInterface::Instance().OnRewardVideo) handler(code);
}

void VelaSDKCallback::OnGetGameArchiveSuccessful(int getGameArchive, const std::string& msg) {
    // Dowork passes the message code itself, 12, as the first argument, followed by the archive
    // text unparsed.
    if (const auto handler = VelaSDKInterface::Instance().OnGetGameArchive) handler(getGameArchive, msg);
}

} // namespace game
