// DesktopCommands: the windowed commands of the gallop executable — play, screenshot, fps.
#pragma once

#include <string>
#include <vector>

namespace host {
struct Command;
}

namespace desktop {

// Whether a window can be shown here at all.
[[nodiscard]] bool CanOpenWindow();

// The commands: play (the game, from its first scene), screenshot (a bot race's frame or a
// scene's, as a PNG) and fps (frame times while a bot race plays). Each reads its options before
// it opens a window, so --help and bad arguments need no display.
extern const host::Command kPlayCommand;
extern const host::Command kScreenshotCommand;
extern const host::Command kFpsCommand;

int PlayCommand(const std::vector<std::string>& args);
int ScreenshotCommand(const std::vector<std::string>& args);

} // namespace desktop
