// MainMenuScene: builds "MainMenu" — the menu controller with its sounds and skins, the horse
// on show, and the screens: the main page, the skin store and its purchase panel, the coins,
// settings and name panels, and the loading dots.
#pragma once

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace content {

void BuildMainMenuScene(engine::Engine& engine, engine::Scene& scene);

} // namespace content
