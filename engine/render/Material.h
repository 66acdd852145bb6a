// Material: how a surface looks — a name and a colour. Renderers share one material through
// std::shared_ptr<Material>, so recolouring it recolours everything that wears it.
#pragma once

#include <string>

#include "engine/render/Color.h"

namespace engine {

struct Material {
    std::string name;
    Color color;   // base colour; a sky material's colour is the sky's
};

} // namespace engine
