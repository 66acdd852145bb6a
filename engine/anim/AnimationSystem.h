// AnimationSystem: advances every animator once a frame and fires their clip events.
#pragma once

namespace engine {

class Engine;

class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine(engine) {}

    void Advance(float gameDeltaSeconds) { (void)gameDeltaSeconds; (void)engine; }

private:
    Engine& engine;
};

} // namespace engine
