// GameContent: registers every scene of the game with the engine, in the order of the game's flow.
#pragma once

namespace engine {
class Engine;
}

namespace content {

void RegisterScenes(engine::Engine& engine);

} // namespace content
