// MainMenuScene: builds "MainMenu" — the menu controller with its sounds and skins, the horse
// on show, and the screens: the main page, the skin store and its purchase panel, the coins,
// settings and name panels, and the loading dots.
#pragma once

#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Engine;
class Scene;
} // namespace engine

namespace content {

void BuildMainMenuScene(engine::Engine& engine, engine::Scene& scene);
// The menu's music on the object that carries it across scenes (a copy gives way to a live one).
engine::Handle<engine::AudioSource> AddMenuMusic(engine::Engine& engine);

} // namespace content
