// The window's start leaves Wayland out where it cannot be reached, so that libwayland's own
// error line never reaches a player's terminal.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "app/desktop/VideoDrivers.h"

using desktop::VideoDriversToTry;
using desktop::VideoEnvironment;

namespace {

// Environments built by hand and this fixed driver list go through VideoDriversToTry, whose answer
// is either a comma-separated list that keeps the order given here or nullopt, which leaves the
// choice to SDL. The last test instead starts the real program with its display variables removed
// and reads what it prints.
const std::vector<std::string> kDrivers{"x11", "wayland", "KMSDRM", "offscreen", "dummy"};

} // namespace

// Unset, empty and relative folders must all give the same answer: only an absolute path counts as
// a runtime folder.
TEST(VideoDrivers, WithoutARuntimeFolderEveryDriverButWaylandIsTriedInSdlsOrder) {
    for (const char* folder : {static_cast<const char*>(nullptr), "", "relative/run"}) {
        SCOPED_TRACE(folder ? folder : "(unset)");
        EXPECT_EQ(VideoDriversToTry({nullptr, nullptr, folder}, kDrivers), "x11,KMSDRM,offscreen,dummy");
        EXPECT_EQ(VideoDriversToTry({nullptr, "wayland-0", folder}, kDrivers), "x11,KMSDRM,offscreen,dummy")
            << "a display's name alone is looked up in the runtime folder";
    }
}

TEST(VideoDrivers, SdlChoosesAloneWhereWaylandCanBeReachedOrTheUserChoseADriver) {
    EXPECT_EQ(VideoDriversToTry({nullptr, nullptr, "/run/user/1000"}, kDrivers), std::nullopt);
    // An absolute socket path needs no runtime folder, so Wayland stays reachable with the folder
    // null.
    EXPECT_EQ(VideoDriversToTry({nullptr, "/tmp/wayland-socket", nullptr}, kDrivers), std::nullopt);
    EXPECT_EQ(VideoDriversToTry({"wayland", nullptr, nullptr}, kDrivers), std::nullopt);
}

TEST(VideoDrivers, AStartWithoutADisplayOrARuntimeFolderSaysOnlyThatItRacesHeadless) {
    // Stderr is merged into the pipe, since popen alone would capture only stdout.
    FILE* pipe = ::popen("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " GALLOP_BINARY " 2>&1",
                         "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) text.append(buf, n);
    ::pclose(pipe);
    EXPECT_THAT(text, ::testing::StartsWith("gallop: no display found.\n"
                                            "gallop: racing level 1 headless with the smart bot instead.\n"));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("XDG_RUNTIME_DIR")));
}
