// StartupTimes: how long the program took from its start to the first frame of each scene it
// opens with, said once each as an info line (--verbose shows them), until the menu is up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

class StartupTimes {
public:
    // Milliseconds since the program began: since its static objects were made, before main,
    // so that only the loading of its libraries comes before.
    [[nodiscard]] static double SinceStart();

    // After a frame is on screen: a scene not seen before gets its line, until `last` has had its own.
    void Shown(std::string_view scene, std::string_view last);
    [[nodiscard]] bool Done() const { return done; }

private:
    std::vector<std::string> seen;
    bool done = false;
};

} // namespace desktop
