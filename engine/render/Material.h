// Material: how a surface looks — a name, a base colour, any further named colours (a
// horse's coat keeps its mane, markings and saddle-cloth there) and how opaque it is. Renderers share one material
// through std::shared_ptr<Material>, so recolouring it recolours everything that wears it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Color.h"

namespace engine {

struct Material {
    std::string name;
    Color color;                                            // base colour; a sky material's colour is the sky's
    std::map<std::string, Color, std::less<>> slots{};      // further colours by name; a missing one is not painted
    float opacity = 1.f;                                    // 0..1; below 1 what lies behind shows through

    // Named colours: the colour under a name, or nothing when the material has no such slot.
    [[nodiscard]] const Color* Slot(std::string_view key) const {
        const auto it = slots.find(key);
        return it == slots.end() ? nullptr : &it->second;
    }
    void SetSlot(std::string key, Color value) { slots.insert_or_assign(std::move(key), value); }
};

} // namespace engine
