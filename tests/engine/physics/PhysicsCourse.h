// PhysicsCourse: a tiny course built in code, and horse-like boxes to run on it.
//
//   z:  0 ........ 20   gap   23 ........ 43
//       GroundA            GroundB  (Hurdle at z 30)
//                 DeadPoint
// The moving platform ("MovingTrack", kinematic) stands apart at x 10.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

namespace testing_support {

// Writes every contact its object takes as "trigger:Other" or "collision:Other".
class ContactLog : public engine::Component {
public:
    void OnTriggerEnter(engine::SceneObject& other) override { seen.push_back("trigger:" + other.Name()); }
    void OnCollisionEnter(engine::SceneObject& other) override { seen.push_back("collision:" + other.Name()); }

    [[nodiscard]] int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& s : seen) n += s == entry;
        return n;
    }

    std::vector<std::string> seen;
};

// Drives its body forward every frame, keeping what gravity does to it, as a runner's script would.
class Runner : public engine::Component {
public:
    explicit Runner(float speed) : speed(speed) {}
    void Update() override {
        auto* body = GetObject().GetComponent<engine::Rigidbody>();
        const engine::Vec3 forward = GetTransform().Forward() * speed;
        body->SetVelocity({forward.x, body->Velocity().y, forward.z});
    }
    float speed;   // world units per second
};

// Moves its object at a constant velocity every frame, like a track piece's motion script.
class Slider : public engine::Component {
public:
    explicit Slider(engine::Vec3 velocity) : velocity(velocity) {}
    void Update() override { GetTransform().Translate(velocity * GetEngine().Time().DeltaTime()); }
    engine::Vec3 velocity;   // world units per second
};

struct Horse {
    engine::SceneObject& object;
    engine::Rigidbody& body;
    ContactLog& log;
};

class PhysicsCourse : public EngineFixture {
protected:
    PhysicsCourse() {
        groundA = &Box("GroundA", {0.f, -0.5f, 10.f}, {4.f, 1.f, 20.f});
        groundB = &Box("GroundB", {0.f, -0.5f, 33.f}, {4.f, 1.f, 20.f});
        hurdle = &Box("Hurdle", {0.f, 0.5f, 30.f}, {4.f, 1.f, 0.5f});
        hurdle->SetTag("Hurdle");
        deadPoint = &Box("DeadPoint", {0.f, -3.f, 21.5f}, {4.f, 4.f, 3.f}, true);
        deadPoint->SetTag("DeadPoint");
        platform = &Box("Platform", {10.f, -0.25f, 0.f}, {3.f, 0.5f, 3.f});
        platform->SetTag("MovingTrack");
        platform->AddComponent<engine::Rigidbody>().SetKinematic(true);
    }

    engine::PhysicsWorld& Physics() { return GetEngine().Physics(); }

    engine::SceneObject& Box(const std::string& name, engine::Vec3 position, engine::Vec3 size, bool trigger = false) {
        engine::SceneObject& o = GetEngine().CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<engine::BoxCollider>(size, engine::Vec3{0.f}, trigger);
        o.AddComponent<ContactLog>();
        return o;
    }

    // A 1 x 1 x 2 box standing on whatever is below position, its rotation frozen as a horse's.
    Horse MakeHorse(engine::Vec3 position, const std::string& name = "Horse") {
        engine::SceneObject& o = GetEngine().CreateObject(name);
        o.GetTransform().SetPosition(position);
        auto& body = o.AddComponent<engine::Rigidbody>();
        body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        o.AddComponent<engine::BoxCollider>(engine::Vec3{1.f, 1.f, 2.f});
        auto& log = o.AddComponent<ContactLog>();
        return {o, body, log};
    }

    static ContactLog& LogOf(engine::SceneObject& o) { return *o.GetComponent<ContactLog>(); }

    // Seconds of frames until done() holds; -1 if it never did within limit seconds.
    template <typename Done>
    double SecondsUntil(Done done, double limit) {
        for (int frame = 1; frame <= static_cast<int>(limit / kFrame); ++frame) {
            Frame();
            if (done()) return frame * kFrame;
        }
        return -1.0;
    }

    engine::SceneObject* groundA = nullptr;
    engine::SceneObject* groundB = nullptr;
    engine::SceneObject* hurdle = nullptr;
    engine::SceneObject* deadPoint = nullptr;
    engine::SceneObject* platform = nullptr;
};

} // namespace testing_support
