// PhysicsWorld: rigid bodies, colliders and contacts, stepped at a fixed rate from game time.
#pragma once

namespace engine {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine(engine) {}

    // The frame's physics step: as many fixed steps as the game time allows, each followed
    // by its contact events.
    void Simulate(float gameDeltaSeconds) { (void)gameDeltaSeconds; (void)engine; }

private:
    Engine& engine;
};

} // namespace engine
