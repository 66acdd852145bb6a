// Screenshot sharing and the small Android utilities, off Android: the vignette's blend, the
// saved file, the guarded failure, the toast that does nothing, and typed line breaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Application.h"
#include "game/platform/AndroidUtils.h"
#include "game/platform/PellTextLineFeed.h"
#include "game/platform/TextureScale.h"
#include "tests/game/platform/PlatformFixture.h"

using namespace game;
using namespace platform_tests;

namespace {

// Builds one-colour textures, passes them to the SDKManager singleton and the scaling helpers, and
// checks the pixels, the file on disk, the log and the messages sent. Filled makes the input,
// while the fixture supplies the engine, the captured log and Take(), which hands over the
// messages recorded so far. Pictures are saved under the persistent data folder, so the tests
// about the Pictures folder depend on what an earlier call in the same test left there.
engine::Texture2D Filled(int w, int h, glm::vec4 colour) {
    engine::Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel(x, y, colour);
    return t;
}

} // namespace

class Sharing : public PlatformFixture {
protected:
    SDKManager& Facade() { return SDKManager::Instance(); }
};

TEST_F(Sharing, TheVignetteIsLaidOverTheBaseByItsAlphaSquared) {
    struct Case {
        const char* name;
        glm::vec4 base, vignette, expected;
    };
    // The rows fit base * (1 - a * a) + vignette * a, in the alpha channel too. White at 0.5 over
    // black gives 1 * 0.5 = 0.5, and black at 0.5 over white gives 1 - 0.25 = 0.75.
    const Case cases[] = {
        {"transparent vignette: a copy", {0.2f, 0.4f, 0.6f, 1.f}, {1.f, 1.f, 1.f, 0.f}, {0.2f, 0.4f, 0.6f, 1.f}},
        {"opaque black", {0.2f, 0.4f, 0.6f, 1.f}, {0.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 0.f, 1.f}},
        {"white at half over black", {0.f, 0.f, 0.f, 1.f}, {1.f, 1.f, 1.f, 0.5f}, {0.5f, 0.5f, 0.5f, 1.f}},
        {"black at half over white", {1.f, 1.f, 1.f, 1.f}, {0.f, 0.f, 0.f, 0.5f}, {0.75f, 0.75f, 0.75f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The vignette is smaller than the base and scaled up to it.
        const engine::Texture2D result = Facade().CombineTextures(Filled(8, 6, c.base), Filled(2, 2, c.vignette));
        ASSERT_EQ(result.Width(), 8);
        ASSERT_EQ(result.Height(), 6);
        // The scaled vignette stays in tempVignetting, which must have taken the base's width of 8
        // in place of its own 2.
        EXPECT_EQ(Facade().tempVignetting.Width(), 8);
        // The tolerance is one and a half steps of an 8-bit channel, which leaves room for
        // rounding.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(result.GetPixel(3, 2)[i], c.expected[i], 1.5 / 255) << i;
        EXPECT_FALSE(result.HasUnappliedChanges());
    }
}

TEST_F(Sharing, TheFacadeShipsAVignetteClearInTheMiddleAndDarkAtTheCorners) {
    ASSERT_TRUE(Facade().img_vignetting);
    const engine::Texture2D& frame = *Facade().img_vignetting;
    ASSERT_GT(frame.Width(), 0);
    EXPECT_EQ(frame.GetPixel32(frame.Width() / 2, frame.Height() / 2).a, 0);
    EXPECT_GT(frame.GetPixel32(0, 0).a, 200);
}

TEST_F(Sharing, TheCombinedPictureIsSavedAsAJpegInAPicturesFolderItCreates) {
    const auto path = Facade().SaveSharedScreenshot(Filled(64, 32, {0.3f, 0.6f, 0.9f, 1.f}));
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, std::filesystem::path(GetEngine().App().PersistentDataPath()) / "Pictures" / "sharedScreenshot.jpg");
    ASSERT_TRUE(std::filesystem::exists(*path));
    std::ifstream in(*path, std::ios::binary);
    // Zeroed, so a file too short to fill it fails the checks below. A JPEG begins with the bytes
    // FF D8.
    unsigned char magic[2] = {};
    in.read(reinterpret_cast<char*>(magic), 2);
    EXPECT_EQ(magic[0], 0xFF);
    EXPECT_EQ(magic[1], 0xD8);
}

TEST_F(Sharing, AFailureOnTheWayIsTheGuardedErrorLineOnly) {
    // Off Android the file is written and the share sheet cannot open.
    Facade().ShareScreenshot(Filled(4, 4, {1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(log->Count("ShareScreenshot aborded => no Android activity to share from"), 1);
    // A data folder that cannot hold a folder: nothing written, the same guarded line.
    log->Clear();
    const std::filesystem::path blocked = std::filesystem::path(GetEngine().App().PersistentDataPath()) / "Pictures";
    // The first call left a real Pictures folder here, and a file cannot be created under that
    // name until the folder is gone.
    std::filesystem::remove_all(blocked);
    std::ofstream(blocked) << "a file where the folder should be";
    EXPECT_FALSE(Facade().SaveSharedScreenshot(Filled(4, 4, {1.f, 0.f, 0.f, 1.f})));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ShareScreenshot aborded => cannot create"));
}

TEST_F(Sharing, AFacadeWithoutAVignetteSaysSoInOneLineAndSharesNothing) {
    Facade().img_vignetting.reset();
    Facade().ShareScreenshot(Filled(4, 4, {1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(log->Count("ShareScreenshot aborded => no vignette frame to lay over the picture"), 1);
    // One line in all, so the missing frame ends the call before a later step can report a failure
    // of its own.
    EXPECT_EQ(log->Lines().size(), 1u);
    EXPECT_TRUE(Take().empty()) << "no share sheet is asked for";
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(GetEngine().App().PersistentDataPath()) / "Pictures"));
}

TEST_F(Sharing, TextureScaleResizesInPlaceAndApplies) {
    engine::Texture2D t = Filled(4, 4, {1.f, 1.f, 1.f, 1.f});
    TextureScale::Bilinear(t, 9, 3);
    EXPECT_EQ(t.Width(), 9);
    EXPECT_FALSE(t.HasUnappliedChanges());
    TextureScale::Point(t, 2, 2);
    EXPECT_EQ(t.Height(), 2);
    EXPECT_EQ(t.GetPixel32(1, 1), (engine::Color32{255, 255, 255, 255}));
}

TEST_F(Sharing, MakeToastOffAndroidDoesNothing) {
    // With an activity set, the silence below cannot come from a missing one.
    engine::JavaBridge::SetCurrentActivity(activity);
    AndroidUtils::MakeToast("hello");
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(Sharing, ATypedBackslashNBecomesALineBreak) {
    engine::SceneObject& o = GetEngine().CreateObject("Label");
    // The literal holds a, \, n, b, \, \, n. Each n takes just the one backslash before it, so the
    // other backslash stays in the text.
    o.AddComponent<engine::Text>().SetText("a\\nb\\\\n");
    o.AddComponent<PellTextLineFeed>();
    Frame();
    EXPECT_EQ(o.GetComponent<engine::Text>()->GetText(), "a\nb\\\n");
}
