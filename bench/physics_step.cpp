// Cost of one fixed physics step of a course-sized world through our layer (sync, step, write
// back, contact diffing) against the same world stepped directly through Bullet.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchEngine.h"
#include "engine/runtime/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int staticBoxes = 200;      // ground tiles and obstacles of one course
constexpr int kinematicBoxes = 50;    // moving track pieces, all moved every step
constexpr int horses = 3;
constexpr float step = 1.f / 60.f;
constexpr float runSpeed = 5.f;       // world units per second
constexpr float courseEnd = 300.f;    // a horse past this is put back at the start

// The course both worlds are built from.
struct Course {
    struct Box {
        btVector3 position;
        btVector3 size;
    };
    std::vector<Box> statics;
    std::vector<btVector3> kinematics;
    std::vector<btVector3> horseStarts;

    Course() {
        for (int i = 0; i < staticBoxes; ++i) {
            if (i % 10 == 9) statics.push_back({{3.f, 0.5f, 2.f * static_cast<float>(i)}, {1.f, 1.f, 0.5f}});   // obstacle beside the lane
            else statics.push_back({{0.f, -0.5f, 2.f * static_cast<float>(i)}, {5.f, 1.f, 2.f}});
        }
        for (int i = 0; i < kinematicBoxes; ++i) kinematics.push_back({8.f, 0.f, 8.f * static_cast<float>(i)});
        for (int i = 0; i < horses; ++i) horseStarts.push_back({static_cast<float>(i - 1) * 1.5f, 0.5f, 5.f});
    }

    // Where kinematic box i stands at step n: sliding back and forth across x.
    static btVector3 Slide(const btVector3& base, int i, int64_t n) {
        return base + btVector3(2.f * std::sin(0.05f * static_cast<float>(n) + static_cast<float>(i)), 0.f, 0.f);
    }
};

engine::Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

void OurLayer(benchmark::State& state) {
    {
        bench::BenchEngine bench("physics");
        engine::Engine& engine = *bench.engine;
        const Course course;

        for (const auto& box : course.statics) {
            engine::SceneObject& o = engine.CreateObject("ground");
            o.GetTransform().SetPosition(ToVec(box.position));
            o.AddComponent<engine::BoxCollider>(ToVec(box.size));
        }
        std::vector<engine::Transform*> movers;
        for (const auto& base : course.kinematics) {
            engine::SceneObject& o = engine.CreateObject("platform");
            o.GetTransform().SetPosition(ToVec(base));
            o.AddComponent<engine::Rigidbody>().SetKinematic(true);
            o.AddComponent<engine::BoxCollider>(engine::Vec3{3.f, 0.5f, 3.f});
            movers.push_back(&o.GetTransform());
        }
        std::vector<engine::Rigidbody*> runners;
        for (const auto& start : course.horseStarts) {
            engine::SceneObject& o = engine.CreateObject("horse");
            o.GetTransform().SetPosition(ToVec(start));
            auto& body = o.AddComponent<engine::Rigidbody>();
            body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
            o.AddComponent<engine::BoxCollider>(engine::Vec3{1.f, 1.f, 2.f});
            runners.push_back(&body);
        }

        engine::PhysicsWorld& physics = engine.Physics();
        int64_t n = 0;
        for (auto _ : state) {
            ++n;
            for (int i = 0; i < kinematicBoxes; ++i)
                movers[static_cast<size_t>(i)]->SetPosition(ToVec(Course::Slide(course.kinematics[static_cast<size_t>(i)], i, n)));
            for (int i = 0; i < horses; ++i) {
                engine::Rigidbody& body = *runners[static_cast<size_t>(i)];
                engine::Transform& t = body.GetTransform();
                if (t.Position().z > courseEnd) t.SetPosition(ToVec(course.horseStarts[static_cast<size_t>(i)]));
                body.SetVelocity({0.f, body.Velocity().y, runSpeed});
            }
            physics.Simulate(step);
        }
        benchmark::DoNotOptimize(runners[0]->GetTransform().Position());
    }
}

void BareBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);   // as our layer runs it: static boxes sleep
    const Course course;

    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (const auto& box : course.statics) {
        shapes.push_back(std::make_unique<btBoxShape>(box.size * 0.5f));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), box.position));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects.push_back(std::move(o));
    }
    std::vector<btRigidBody*> movers;
    for (const auto& base : course.kinematics) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(1.5f, 0.25f, 1.5f)));
        auto b = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.f, nullptr, shapes.back().get()));
        b->setWorldTransform(btTransform(btQuaternion::getIdentity(), base));
        b->setInterpolationWorldTransform(b->getWorldTransform());
        b->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        b->forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(b.get());
        movers.push_back(b.get());
        objects.push_back(std::move(b));
    }
    std::vector<btRigidBody*> runners;
    for (const auto& start : course.horseStarts) {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 1.f)));
        btVector3 inertia(0, 0, 0);
        shapes.back()->calculateLocalInertia(1.f, inertia);
        auto b = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.f, nullptr, shapes.back().get(), inertia));
        b->setWorldTransform(btTransform(btQuaternion::getIdentity(), start));
        b->setAngularFactor(0.f);
        b->setFriction(0.f);
        b->forceActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(b.get());
        runners.push_back(b.get());
        objects.push_back(std::move(b));
    }

    int64_t n = 0;
    for (auto _ : state) {
        ++n;
        for (int i = 0; i < kinematicBoxes; ++i)
            movers[static_cast<size_t>(i)]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), Course::Slide(course.kinematics[static_cast<size_t>(i)], i, n)));
        for (int i = 0; i < horses; ++i) {
            btRigidBody& b = *runners[static_cast<size_t>(i)];
            if (b.getWorldTransform().getOrigin().z() > courseEnd) {
                const btTransform home(btQuaternion::getIdentity(), course.horseStarts[static_cast<size_t>(i)]);
                b.setWorldTransform(home);
                b.setInterpolationWorldTransform(home);
            }
            b.setLinearVelocity(btVector3(0.f, b.getLinearVelocity().y(), runSpeed));
        }
        world.stepSimulation(step, 0, step);
    }
    benchmark::DoNotOptimize(runners[0]->getWorldTransform().getOrigin());

    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if (auto* b = btRigidBody::upcast(it->get())) world.removeRigidBody(b);
        else world.removeCollisionObject(it->get());
    }
}

} // namespace

BENCHMARK(OurLayer)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BareBullet)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
