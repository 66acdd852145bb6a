// VelaSDKInterface: the game's one way out to the native channel SDK and the slots its answers come back to.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/process/ProcessState.h"

namespace game {

class VelaSDKInterface {
public:
    // Slots: each holds at most one handler; setting one replaces what was there, and an empty
    // slot swallows its answer. A slot outlives the scene that filled it and a late answer may
    // still arrive, so a handler captures engine::Handle (see WhileAlive), never a raw pointer
    // to a component or scene object.
    using RewardVideo = std::function<void(const std::string& code)>;   // "1": the reward is due
    using RedeemResult = std::function<void(int propNumber, const std::string& propType, const std::string& msg)>;
    using InitSDKSuccessful = std::function<void()>;
    using InitSDKFail = std::function<void()>;
    using LoginSuccess = std::function<void()>;
    using LoginFail = std::function<void()>;
    using LoginOut = std::function<void()>;
    using SwitchAccount = std::function<void()>;
    using PayResult = std::function<void(int code, const std::string& productId, const std::string& orderId)>;
    using ResourceResult = std::function<void(const std::string& msg)>;
    using GetGameArchive = std::function<void(int getGameArchive, const std::string& msg)>;

    RewardVideo OnRewardVideo;
    RedeemResult OnRedeemResult;
    InitSDKSuccessful OnInitSDKSuccessful;
    InitSDKFail OnInitSDKFail;
    LoginSuccess OnLoginSuccess;
    LoginFail OnLoginFail;
    LoginOut OnLoginOut;
    SwitchAccount OnSwitchAccount;
    PayResult OnPayResult;            // code 0: paid, call SetPropDeliveredComplete once granted; 1: failed
    ResourceResult OnResourceResult;
    GetGameArchive OnGetGameArchive;

    // A slot handler that calls method on target while target lives and does nothing once it is gone.
    template <typename T, typename... Args>
    [[nodiscard]] static std::function<void(Args...)> WhileAlive(engine::Handle<T> target, void (T::*method)(Args...)) {
        return [target, method](Args... args) {
            if (T* alive = target.Get()) (alive->*method)(args...);
        };
    }

    virtual ~VelaSDKInterface() = default;

    // Instance: made on first use, alive for the process. Fetch it anew for every call.
    [[nodiscard]] static VelaSDKInterface& Instance();

    // Account
    virtual void Login() = 0;
    virtual void switchAccount() = 0;

    // Payment
    virtual void Pay(int Price, const std::string& ProductId, const std::string& ProductName,
                     const std::string& ProductDesc) = 0;
    virtual void SetPropDeliveredComplete(const std::string& orderId) = 0;
    virtual void Gift(const std::string& msg) = 0;   // a redeem code

    // Ads
    virtual void ShowBanner(const std::string& msg) = 0;   // every caller passes "0"
    virtual void HideBanner() = 0;
    virtual void ShowSplash() = 0;
    virtual void ShowInters() = 0;
    virtual void ShowReward() = 0;
    virtual void showBigNative() = 0;
    virtual void hideBigNative() = 0;
    virtual void checkBigNative() = 0;
    virtual void showNativeInters() = 0;

    // Flags: an ad of that kind is loaded and can be shown now; the channel handles the exit itself.
    [[nodiscard]] virtual bool getBigNativeFlag() = 0;
    [[nodiscard]] virtual bool getIntersFlag() = 0;
    [[nodiscard]] virtual bool getVideoFlag() = 0;
    [[nodiscard]] virtual bool isSupportExit() = 0;
    [[nodiscard]] virtual bool getNativeIntersFlag() = 0;

    // Channel
    virtual void Exit() = 0;
    virtual void queryGameData(const std::string& Url) = 0;
    virtual void Openforum() = 0;
    virtual void OpenMoreGame() = 0;
    virtual void setVibrator(int vibratorTime) = 0;   // milliseconds

    // Analytics
    virtual void UmCustomEvent(const std::string& eventName) = 0;
    virtual void UmRegisterEvent(const std::string& eventName) = 0;
    virtual void UmCustomEvents(const std::string& eventData) = 0;

    // Archive: the answer to getGameArchive arrives in OnGetGameArchive.
    virtual void setGameArchive(const std::string& GameArchiveVersion, const std::string& data) = 0;
    virtual void getGameArchive(const std::string& GameArchiveVersion) = 0;

    // Stand-ins: another implementation in the build's place (the headless runner's recorder,
    // a test's Android bridge), until it is dropped.
    static void ReplaceInstance(std::unique_ptr<VelaSDKInterface> instance);
    static void DropInstance();   // the next Instance is the build's own, fresh

private:
    static std::unique_ptr<VelaSDKInterface> _instance;
    static const engine::ProcessState::Registrar processState;   // drops the instance
};

} // namespace game
