// gallop: the game's one executable. Hosts hold no game rules; they feed the engine and draw it.
//
//   gallop                 the game (a window when there is a display; otherwise a headless demo race)
//   gallop play ...        the game in a window
//   gallop race ...        one race headless, with a bot as the finger
//   gallop screenshot ...  a bot race's frame as a PNG
//   gallop fps ...         frame times of a bot race in the window
//   gallop store ...       the settings store: dump it, set a key
//   gallop verify ...      every level of a course set raced by the bot and the opponents
//   gallop map ...         a level drawn from above as a PNG
// Every command takes --help.
#include <cstdio>
#include <string>
#include <vector>

#include "app/desktop/DesktopCommands.h"
#include "app/headless/CourseMap.h"
#include "app/headless/CourseVerifier.h"
#include "app/headless/RaceRunner.h"
#include "app/headless/StoreCommand.h"

namespace {

void PrintHelp(FILE* out) {
    std::fprintf(out,
        "gallop — a racing game for phones, here on the desktop\n\n"
        "  gallop                 play (a window when there is a display; otherwise a headless demo race)\n"
        "  gallop play [--size WxH] [--data-dir DIR] [--verbose]\n"
        "                         play in a window: hold the left mouse button to run, release to stop,\n"
        "                         click the buttons; Escape pauses, resumes and closes the open panel\n"
        "  gallop race [--level N] [--set normal|winter|free] [--seed S] [--data-dir DIR]\n"
        "              [--bot smart|hold|idle|late] [--max-seconds T] [--json] [--verbose]\n"
        "                         race one level headless with a bot as the finger\n"
        "                         (without --level: the level the store holds)\n"
        "  gallop screenshot [--level N] [--set normal|winter|free] [--seed S] [--bot smart|hold|idle|late]\n"
        "              [--after SECONDS] [--size WxH] [--data-dir DIR] --out FILE.png\n"
        "                         play a bot race for that much game time and save the frame\n"
        "  gallop fps [--seconds T] [--size WxH] [--level N] [--json]\n"
        "                         median and slowest frame times while a bot race plays in the window\n"
        "  gallop store dump [--data-dir DIR] [--json]\n"
        "  gallop store set KEY int|float|text VALUE [--data-dir DIR]\n"
        "                         show the settings store, or write one key\n"
        "  gallop verify [--set normal|winter|free] [--seeds N] [--json]\n"
        "                         race every level of a set (all sets without --set) with the smart bot\n"
        "                         for seeds 1..N (3) and with the opponents alone; exit 1 if one fails\n"
        "  gallop map --set normal|winter|free --level N --out FILE.png\n"
        "                         draw the level from above: ground, route, checkpoints, obstacles, coins\n\n"
        "  gallop COMMAND --help  that command's options\n");
}

int Demo() {
    std::printf("gallop: racing level 1 headless with the smart bot instead.\n");
    return headless::RaceCommand({"--level", "1", "--bot", "smart"});
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        if (desktop::CanOpenWindow()) return desktop::PlayCommand({});
        std::printf("gallop: no display found.\n");
        return Demo();
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "race") return headless::RaceCommand(args);
    if (command == "play") return desktop::PlayCommand(args);
    if (command == "screenshot") return desktop::ScreenshotCommand(args);
    if (command == "fps") return desktop::FpsCommand(args);
    if (command == "store") return headless::StoreCommand(args);
    if (command == "verify") return headless::VerifyCommand(args);
    if (command == "map") return headless::MapCommand(args);
    if (command == "--help" || command == "-h" || command == "help") {
        PrintHelp(stdout);
        return 0;
    }
    std::fprintf(stderr, "gallop: unknown command '%s'\n", command.c_str());
    PrintHelp(stderr);
    return 2;
}
