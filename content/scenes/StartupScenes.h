// StartupScenes: the two scenes that open the game — the consent scene, which passes straight
// on, and "SplashScreen", where start-up reaches the channel SDK while the main menu loads.
#pragma once

#include <string_view>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace content {

inline constexpr std::string_view kConsentScene = "ConsentScene";
inline constexpr std::string_view kSplashScreen = "SplashScreen";

void BuildConsentScene(engine::Engine& engine, engine::Scene& scene);
void BuildSplashScene(engine::Engine& engine, engine::Scene& scene);

} // namespace content
