// Sprite: a named picture for the UI (skin icons, rewards). Without image files the host
// draws it as a swatch of its colour, labelled with its name.
#pragma once

#include <string>

#include "engine/render/Color.h"

namespace engine {

struct Sprite {
    std::string name;
    Color color;   // the swatch's colour
};

} // namespace engine
