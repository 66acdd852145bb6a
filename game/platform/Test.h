// Test: a date-picker dialog opened on the Android host when the scene starts it, for trying the UI-thread path.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/process/ProcessState.h"

namespace game {

class Test : public engine::Component {
public:
    // The date the picker opens on: the local date and time when the class is first used.
    static std::optional<std::int64_t> selectDate;          // wall-clock ticks

    void Start() override;

private:
    static const engine::ProcessState::Registrar processState;   // forgets the date
};

} // namespace game
