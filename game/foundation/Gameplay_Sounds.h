// Gameplay_Sounds: the race scene's audio sources, handed to the race controller in one piece.
#pragma once

#include "game/foundation/EngineForward.h"

namespace game {

struct Gameplay_Sounds {
    engine::Handle<engine::AudioSource> bgSound;          // race music
    engine::Handle<engine::AudioSource> defaultBtn_SFX;   // button click; only ever muted
    engine::Handle<engine::AudioSource> running_SFX;      // galloping, one per foot-step event
    engine::Handle<engine::AudioSource> victory_SFX;
    engine::Handle<engine::AudioSource> defeat_SFX;
    engine::Handle<engine::AudioSource> death_SFX;
    engine::Handle<engine::AudioSource> jump_SFX;
    engine::Handle<engine::AudioSource> land_SFX;
    engine::Handle<engine::AudioSource> coin_SFX;         // loops while won coins count up
    engine::Handle<engine::AudioSource> purchase_SFX;
};

} // namespace game
