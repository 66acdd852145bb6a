// ClickButton: a component that binds its own object's button when the scene starts it.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

class ClickButton : public engine::Component {
public:
    void Start() override { Bind(); }

protected:
    // Binds OnClicked to the object's button; an object without one gets one error line.
    void Bind();
    virtual void OnClicked() = 0;
    [[nodiscard]] virtual std::string_view ComponentName() const = 0;
};

} // namespace game
