// SDKInterfaceAndroid: the Android build's bridge, one call on the host activity per operation.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/device/JavaObject.h"
#include "game/platform/VelaSDKInterface.h"

namespace game {

class SDKInterfaceAndroid final : public VelaSDKInterface {
public:
    // The activity's single inbound method, void receiveGameMessage(int code, String msg).
    static constexpr std::string_view kMessageMethod = "receiveGameMessage";

    // Fetches the host activity once; without one every call is dropped and every flag is false.
    SDKInterfaceAndroid();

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

private:
    void SDKCall(std::string_view method, int Type, const std::string& msg);
    [[nodiscard]] bool SDKCallBool(std::string_view method);
    void SendMessageToAndroid(int Type, const std::string& msg);

    std::shared_ptr<engine::JavaObject> jo;   // the host activity; empty when the host has none
};

} // namespace game
