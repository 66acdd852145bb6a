// VelaSDKCallback: the receiver on "OrvexReceive" that decodes the native SDK's JSON answers into the bridge's slots.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/process/ProcessState.h"

namespace game {

class VelaSDKCallback : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "OrvexReceive";
    static constexpr std::string_view kMessageName = "recieveMessageFromAndroid";   // the native side's spelling

    bool IsLogin = false;       // a login has succeeded in this run; never cleared
    bool IsShowLogin = false;   // the start-up scene has already asked for a login in this run

    VelaSDKCallback();

    // Instance: the one receiver, made on first call on an object that survives scene loads.
    static VelaSDKCallback& InitCallback();

    // Messages
    // {"type": code, "msg": payload}. A message that does not decode is dropped with an error
    // line and reaches no slot.
    void recieveMessageFromAndroid(const std::string& data);
    void Dowork(int Type, const std::string& msg);

    // Slots: each calls the bridge's matching slot if one is set.
    void OnInitSDKSuccessful();
    void OnInitSDKFail();
    void OnLoginSuccess();
    void OnLoginFail();
    void OnLoginOut();
    void OnSwitchAccount();
    void OnPayResult(int code, const std::string& productId, const std::string& orderId);
    void OnRedeemResult(int propNumber, const std::string& propType, const std::string& msg);
    void OnResourceResult(const std::string& msg);
    void OnRewardVideo(const std::string& code);
    void OnGetGameArchiveSuccessful(int getGameArchive, const std::string& msg);

private:
    void PayResult(const std::string& msg);
    void RedeemResult(const std::string& msg);

    static engine::Handle<VelaSDKCallback> _instance;
    // Forgets the receiver (its object is left alone); the next InitCallback makes a new one.
    static const engine::ProcessState::Registrar processState;
};

} // namespace game
