// Version: which store channel this build is for and which platform it runs on. Every
// channel-dependent decision of the game asks here, never a macro of its own.
#pragma once

namespace game {

class Version {
public:
    // The store channels a build can be made for; None is a build for no store.
    enum class Channel { None, XiaoMi, Oppo, Vivo, DouYin, C233 };

    // Build (fixed when the game is built: at most one channel answer is true)
    [[nodiscard]] static bool IsTest();
    [[nodiscard]] static bool IsShowFPS();
    [[nodiscard]] static bool IsXiaoMi();
    [[nodiscard]] static bool IsOppo();
    [[nodiscard]] static bool IsVivo();
    [[nodiscard]] static bool IsDouYin();
    [[nodiscard]] static bool Is233();

    // Platform (asked of the engine each time; false when no engine runs)
    [[nodiscard]] static bool IsEditor();
    [[nodiscard]] static bool IsAndroid();
    [[nodiscard]] static bool IsIPhone();

    // Channel
    [[nodiscard]] static Channel BuiltChannel();   // from the build's GALLOP_CHANNEL option
    [[nodiscard]] static Channel CurrentChannel(); // what the answers follow: the built one unless a test stands in

    // Tests
    // Lets a test run the rules of another channel without a build of its own.
    static void SetChannelForTests(Channel channel);
    static void UseBuiltChannel();   // ends a test's channel; the process reset does it too
};

} // namespace game
