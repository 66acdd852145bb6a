// gallop: the game's one executable. Hosts hold no game rules; they feed the engine and draw it.
//
//   gallop                 the game (a window when there is a display; otherwise a headless demo race)
//   gallop race ...        one race headless, with a bot as the finger (see --help)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/headless/RaceRunner.h"

namespace {

void PrintHelp() {
    std::printf(
        "gallop — a racing game for phones, here on the desktop\n\n"
        "  gallop                 play (a window when there is a display; otherwise a headless demo race)\n"
        "  gallop race --level N [--set normal|winter|free] [--seed S] [--data-dir DIR]\n"
        "              [--bot smart|hold|idle] [--max-seconds T] [--json]\n"
        "                         race one level headless with a bot as the finger\n");
}

int Demo() {
    std::printf("gallop: no window yet on this build; racing level 1 headless with the smart bot instead.\n");
    return headless::RaceCommand({"--level", "1", "--bot", "smart"});
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        if (!std::getenv("DISPLAY")) std::printf("gallop: no display found.\n");
        return Demo();
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "race") return headless::RaceCommand(args);
    if (command == "--help" || command == "-h" || command == "help") {
        PrintHelp();
        return 0;
    }
    std::fprintf(stderr, "gallop: unknown command '%s'\n", command.c_str());
    PrintHelp();
    return 2;
}
