// SDKInterfaceIOS: the iOS build's bridge, which has no channel SDK: fixed flags, and a rewarded video never pays.
#pragma once

#include "game/platform/VelaSDKInterface.h"

namespace game {

// Holds no state of its own, so the calls may come in any order and be repeated freely. A method
// added to the interface as pure virtual needs an override here too, even an empty one, or the
// class can no longer be created.
class SDKInterfaceIOS final : public VelaSDKInterface {
public:
    // Account
    void Login() override;
    void switchAccount() override;

    // Payment
    void Pay(int Price, const std::string& ProductId, const std::string& ProductName,
             const std::string& ProductDesc) override;
    void SetPropDeliveredComplete(const std::string& orderId) override;
    void Gift(const std::string& msg) override;

    // Ads
    void ShowBanner(const std::string& msg) override;
    void HideBanner() override;
    void ShowSplash() override;
    // Still reached through the facade, because getIntersFlag is true: the gate closes and the
    // delay runs as on other platforms, and then nothing is shown.
    void ShowInters() override;
    void ShowReward() override;
    void showBigNative() override;
    void hideBigNative() override;
    void checkBigNative() override;
    void showNativeInters() override;

    // Flags
    [[nodiscard]] bool getBigNativeFlag() override;
    [[nodiscard]] bool getIntersFlag() override;
    [[nodiscard]] bool getVideoFlag() override;
    [[nodiscard]] bool isSupportExit() override;
    // False stops the facade's ShowBigNativeInters before it calls showNativeInters, unlike the
    // ordinary interstitial, whose flag is true.
    [[nodiscard]] bool getNativeIntersFlag() override;

    // Channel
    void Exit() override;
    void queryGameData(const std::string& Url) override;
    void Openforum() override;
    void OpenMoreGame() override;
    void setVibrator(int vibratorTime) override;

    // Analytics
    void UmCustomEvent(const std::string& eventName) override;
    void UmRegisterEvent(const std::string& eventName) override;
    void UmCustomEvents(const std::string& eventData) override;

    // Archive
    void setGameArchive(const std::string& GameArchiveVersion, const std::string& data) override;
    void getGameArchive(const std::string& GameArchiveVersion) override;
};

} // namespace game
