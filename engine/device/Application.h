// Application: the platform the game runs on and what the host tells it.
#pragma once

namespace engine {

class Engine;

class Application {
public:
    explicit Application(Engine& engine) : engine(engine) {}

private:
    [[maybe_unused]] Engine& engine;
};

} // namespace engine
