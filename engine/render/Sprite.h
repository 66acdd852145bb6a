// Sprite: a named picture for the UI (skin icons, rewards). Without image files the host
// paints a picture for each name it knows (a neutral shape for any other).
#pragma once

#include <string>

#include "engine/render/Color.h"

namespace engine {

struct Sprite {
    std::string name;
    Color color;   // the swatch's colour
};

} // namespace engine
