// SdkCallRecorder: the race runner's stand-in for the channel SDK — it notes each call by its
// operation name, in order, and hands it on to the desktop build's own bridge, which logs it
// and opens the simulated ad canvases as always.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/platform/VelaSDKInterface.h"

namespace headless {

class SdkCallRecorder final : public game::VelaSDKInterface {
public:
    SdkCallRecorder();
    ~SdkCallRecorder() override;

    [[nodiscard]] const std::vector<std::string>& Calls() const { return calls; }

    // Account
    void Login() override;
    void switchAccount() override;
    // Payment
    void Pay(int Price, const std::string& ProductId, const std::string& ProductName, const std::string& ProductDesc) override;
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
    bool getBigNativeFlag() override;
    bool getIntersFlag() override;
    bool getVideoFlag() override;
    bool isSupportExit() override;
    bool getNativeIntersFlag() override;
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
    std::unique_ptr<game::VelaSDKInterface> inner;
    std::vector<std::string> calls;
};

// While this lives, the process's SDK bridge is a fresh recorder; afterwards a fresh bridge of
// the build's own, as at a new start.
class SdkCallRecording {
public:
    SdkCallRecording();
    ~SdkCallRecording();
    SdkCallRecording(const SdkCallRecording&) = delete;
    SdkCallRecording& operator=(const SdkCallRecording&) = delete;

    [[nodiscard]] std::vector<std::string> Calls() const;

private:
    SdkCallRecorder* recorder;   // owned by the bridge's instance slot until this goes
};

} // namespace headless
