// StartupTimes: how long the program took from its start to the first frame of each scene it
// opens with, said once each as an info line (--verbose shows them), until the menu is up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

class StartupTimes {
public:
    // Milliseconds since the kernel started the process, so that the loading of its libraries
    // before main counts too (the kernel keeps that moment in steps of 10 ms, rounded down, so
    // the figure errs long by at most that); since its static objects were made where the kernel's
    // record cannot be read.
    [[nodiscard]] static double SinceStart();

    // After a frame is on screen: a scene not seen before gets its line, until `last` has had its own.
    void Shown(std::string_view scene, std::string_view last);
    [[nodiscard]] bool Done() const { return done; }

    // The process's start in clock ticks after boot, from the text of /proc/<pid>/stat; none when
    // the text is not such a line. Its name may hold spaces and brackets of its own.
    [[nodiscard]] static std::optional<long long> StartTicksOf(std::string_view stat);

private:
    std::vector<std::string> seen;
    bool done = false;
};

} // namespace desktop
