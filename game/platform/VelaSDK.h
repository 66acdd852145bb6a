// VelaSDK: the message codes the game and the native channel SDK exchange over the bridge.
#pragma once

namespace game {

class VelaSDK {
public:
    // Outbound: game to native. 16 to 28 go out without names; 9, 10, 15 and 23 are unused.
    struct SendAndroid {
        static constexpr int InitSDK = 0;   // never sent: the native side initialises on its own
        static constexpr int Login = 1;
        static constexpr int Pay = 2;
        static constexpr int ShowInterVideo = 3;
        static constexpr int BannerAD = 4;
        static constexpr int ShowRewardedVideo = 5;
        static constexpr int Gift = 6;
        static constexpr int payOK = 7;
        static constexpr int Exit = 8;
        static constexpr int ShowSplash = 11;
        static constexpr int queryGameData = 12;
        static constexpr int OpenMoment = 13;
        static constexpr int HideBanner = 14;
    };

    // Inbound: native to game. There is no 11.
    struct FromAndroid {
        static constexpr int InitSDKSuccessful = 0;
        static constexpr int InitSDKFail = 1;
        static constexpr int LoginSuccess = 2;
        static constexpr int LoginFail = 3;
        static constexpr int Exit = 4;
        static constexpr int PayResult = 5;
        static constexpr int onRedeemResult = 6;
        static constexpr int onResult = 7;
        static constexpr int onResourceResult = 8;
        static constexpr int LogOut = 9;
        static constexpr int onSwitchAccount = 10;
        static constexpr int getGameArchive = 12;
    };
};

} // namespace game
