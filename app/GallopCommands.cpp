/*
 * Joins the window commands and the headless ones into a single registry, under the intro text
 * that its usage opens with.
 */
#include "app/GallopCommands.h"

#include "app/desktop/DesktopCommands.h"
#include "app/headless/CourseMap.h"
#include "app/headless/CourseVerifier.h"
#include "app/headless/RaceReplay.h"
#include "app/headless/RaceRunner.h"
#include "app/headless/StoreCommand.h"

namespace app {

namespace {

constexpr const char* kIntro =
    "gallop — a racing game for phones, here on the desktop\n\n"
    "  gallop                 play (a window when there is a display; otherwise a headless demo race)\n";

} // namespace

const host::CommandRegistry& GallopCommands() {
    // Built on the first call and kept until exit; the command objects live in other source files,
    // whose start-up order against this one is not fixed.
    static const host::CommandRegistry registry(
        kIntro, {desktop::kPlayCommand, headless::kRaceCommand, headless::kReplayCommand, desktop::kScreenshotCommand, desktop::kFpsCommand,
                 headless::kStoreDumpCommand, headless::kStoreSetCommand, headless::kVerifyCommand, headless::kMapCommand});
    return registry;
}

} // namespace app
