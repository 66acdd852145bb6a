// AudioClip: a named sound and how long it lasts; the host finds the samples by the name.
#pragma once

#include <string>

namespace engine {

struct AudioClip {
    std::string name;     // what the host plays
    float length = 0.f;   // seconds
};

} // namespace engine
