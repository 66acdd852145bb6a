// BgSoundController: the one background-sound object of the process; a copy that a later
// scene brings along destroys itself. It carries the menu's music from scene to scene, so that
// the music goes on where it was instead of starting over at each visit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/process/ProcessState.h"
#include "game/foundation/EngineForward.h"

namespace game {

class BgSoundController : public engine::Component {
public:
    // Set in the scene
    engine::Handle<engine::AudioSource> music;   // the music this object carries

    // Instance: the live one, or nullptr.
    [[nodiscard]] static BgSoundController* Instance() { return instance.Get(); }

    // Music: the carried music (empty while no scene brought one), for the scene that plays it.
    // A scene with music of its own stops the carried one first, so that one music plays at a time.
    [[nodiscard]] static engine::Handle<engine::AudioSource> Music();
    static void StopMusic();

    // Hooks
    void Awake() override;

private:
    static engine::Handle<BgSoundController> instance;
    static const engine::ProcessState::Registrar processState;   // forgets the instance (its object is left alone)
};

} // namespace game
