// SceneControls: a component's look-up of the controls its scene was meant to give it. A
// control the scene lacks is the scene's fault: it is reported once, on one error line naming
// the component and the control, and the caller skips what needed it.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace game {

class SceneControls {
public:
    explicit SceneControls(std::string owner) : owner(std::move(owner)) {}

    // Looking up: the control, or nullptr (reported the first time) when the scene has none.
    template <typename T>
    T* Need(const engine::Handle<T>& control, std::string_view name) {
        if (T* t = control.Get()) return t;
        Missing(name);
        return nullptr;
    }
    void Missing(std::string_view name);

    // Queries
    [[nodiscard]] int MissingCount() const { return static_cast<int>(reported.size()); }

private:
    std::string owner;               // the component or panel, as the error line names it
    std::set<std::string, std::less<>> reported;
};

} // namespace game
