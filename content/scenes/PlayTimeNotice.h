// PlayTimeNotice: the notice a minor sees when today's play time is used up, and the start-up step that arms the limit.
#pragma once

namespace engine {
class Engine;
}

namespace content {

// Once per process, at start-up: the notice canvas (hidden) on an object that survives scene
// loads, and the play-time limit armed for a stored minor. Later calls do nothing.
void InstallPlayTimeLimit(engine::Engine& engine);

} // namespace content
