// gallop: the game's one executable. Hosts hold no game rules; they feed the engine and draw it.
// Without a command it is the game (a window when there is a display; otherwise a headless demo
// race); every command and its options are in GallopCommands, and every command takes --help.
#include <cstdio>
#include <string>
#include <vector>

#include "app/GallopCommands.h"
#include "app/desktop/DesktopCommands.h"
#include "app/headless/RaceRunner.h"

namespace {

int Demo() {
    std::printf("gallop: racing level 1 headless with the smart bot instead.\n");
    return headless::RaceCommand({"--level", "1", "--bot", "smart"});
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        if (desktop::CanOpenWindow()) return desktop::PlayCommand({});
        std::printf("gallop: no display found.\n");
        return Demo();
    }
    return app::GallopCommands().Run(args);
}
