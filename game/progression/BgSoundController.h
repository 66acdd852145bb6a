// BgSoundController: the one background-sound object of the process; a copy that a later
// scene brings along destroys itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class BgSoundController : public engine::Component {
public:
    // Instance: the live one, or nullptr.
    [[nodiscard]] static BgSoundController* Instance() { return instance.Get(); }
    static void ResetForTests() { instance.Reset(); }

    // Hooks
    void Awake() override;

private:
    static inline engine::Handle<BgSoundController> instance;
};

} // namespace game
