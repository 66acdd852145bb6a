// MenuSounds: the main menu's audio sources, handed to the menu in one piece.
#pragma once

#include "game/foundation/EngineForward.h"

namespace game {

struct MenuSounds {
    engine::Handle<engine::AudioSource> bgSound;          // menu music
    engine::Handle<engine::AudioSource> defaultBtn_SFX;   // never played; muted with the sound
    engine::Handle<engine::AudioSource> selection_SFX;    // never played; muted with the sound
    engine::Handle<engine::AudioSource> purchase_SFX;     // a store purchase
    engine::Handle<engine::AudioSource> death_SFX;        // never played, and left out of the mute
    engine::Handle<engine::AudioSource> coinAdd_SFX;      // never played; muted with the sound
};

} // namespace game
