// DesktopCommands: the windowed commands of the gallop executable — play, screenshot, fps.
#pragma once

#include <string>
#include <vector>

namespace desktop {

// Whether a window can be shown here at all.
[[nodiscard]] bool CanOpenWindow();

// gallop [play] [--size WxH] [--data-dir DIR]: the game, from its first scene.
int PlayCommand(const std::vector<std::string>& args);
// gallop screenshot [--level N] [--set normal|winter|free] [--seed S] [--bot smart|hold]
//   [--after SECONDS] [--press BUTTON,...] [--size WxH] [--data-dir DIR] --out FILE.png
int ScreenshotCommand(const std::vector<std::string>& args);
// gallop fps [--seconds T] [--size WxH] [--level N] [--json]: the median, slowest 1 % and worst frame
// times while a bot race plays in the window.
int FpsCommand(const std::vector<std::string>& args);

} // namespace desktop
