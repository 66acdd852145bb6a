// The window's start leaves Wayland out where it cannot be reached, so that libwayland's own
// error line never reaches a player's terminal.
#include <gmock/gmock.h>

#include <string>

#include "app/window/VideoDrivers.h"
#include "support/RunCommand.h"

using desktop::VideoDriversToTry;
using desktop::VideoEnvironment;

namespace {

// Wayland stands between two others, so taking it out also shows that the rest keep their places.
const std::vector<std::string> kDrivers{"x11", "wayland", "KMSDRM", "offscreen", "dummy"};

} // namespace

TEST(VideoDrivers, WithoutARuntimeFolderEveryDriverButWaylandIsTriedInSdlsOrder) {
    // Unset, empty and relative folders all count as no folder. The cast gives the braced list one
    // element type, which a bare nullptr beside string literals would not.
    for (const char* folder : {static_cast<const char*>(nullptr), "", "relative/run"}) {
        SCOPED_TRACE(folder ? folder : "(unset)");
        EXPECT_EQ(VideoDriversToTry({nullptr, nullptr, folder}, kDrivers), "x11,KMSDRM,offscreen,dummy");
        EXPECT_EQ(VideoDriversToTry({nullptr, "wayland-0", folder}, kDrivers), "x11,KMSDRM,offscreen,dummy")
            << "a display's name alone is looked up in the runtime folder";
    }
}

TEST(VideoDrivers, SdlChoosesAloneWhereWaylandCanBeReachedOrTheUserChoseADriver) {
    // An empty optional means that no list is imposed. An absolute runtime folder is enough for
    // that, even without a display's name.
    EXPECT_EQ(VideoDriversToTry({nullptr, nullptr, "/run/user/1000"}, kDrivers), std::nullopt);
    // An absolute socket path needs no runtime folder to be found.
    EXPECT_EQ(VideoDriversToTry({nullptr, "/tmp/wayland-socket", nullptr}, kDrivers), std::nullopt);
    // The user's choice stands even where it names Wayland and nothing says how to reach it.
    EXPECT_EQ(VideoDriversToTry({"wayland", nullptr, nullptr}, kDrivers), std::nullopt);
}

TEST(VideoDrivers, AStartWithoutADisplayOrARuntimeFolderSaysOnlyThatItRacesHeadless) {
    // The variables are unset for the child alone, so the result is the same when the tests run
    // inside a desktop session.
    const std::string text =
        testing_support::RunGallop("", "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ").text;
    EXPECT_THAT(text, ::testing::StartsWith("gallop: no display found.\n"
                                            "gallop: racing level 1 headless with the smart bot instead.\n"));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("XDG_RUNTIME_DIR")));
}
