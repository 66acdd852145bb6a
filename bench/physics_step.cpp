// Cost of one fixed physics step of a course-sized world through our layer against the same
// world stepped straight through Bullet, two ways:
// - OurLayer: the game's own path — each step it finds which transforms changed, moves the
//   horses' bodies, and pushes to Bullet only the moving boxes within a horse's reach (8 units
//   round it, plus its size and travel); the rest sleep where Bullet last had them and catch up
//   when a horse or a ray comes near. Then Bullet's step, the poses written back, contacts diffed.
// - BareBulletSameWork: Bullet handed exactly that work by hand — the same reach round each
//   horse, the same boxes moved or left asleep, no scene, no write-back, no contacts. The ratio
//   OurLayer / BareBulletSameWork is what the layer itself costs.
// - BareBulletEveryBox: Bullet as plain code would drive it, every moving box moved every step
//   whether or not anything is near; it shows what leaving the far boxes asleep saves.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr int staticBoxes = 200;      // ground tiles and obstacles of one course
constexpr int kinematicBoxes = 50;    // moving track pieces, all given a new pose every step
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
            // Every tenth slot holds an obstacle instead of a tile: 20 obstacles and 180 tiles.
            // Tile tops lie at y = 0 (centre -0.5, height 1), and the row reaches z = 397, well
            // past courseEnd.
            if (i % 10 == 9) statics.push_back({{3.f, 0.5f, 2.f * static_cast<float>(i)}, {1.f, 1.f, 0.5f}});   // obstacle beside the lane
            else statics.push_back({{0.f, -0.5f, 2.f * static_cast<float>(i)}, {5.f, 1.f, 2.f}});
        }
        // With 3 units of width and a slide of 2 either way, a piece covers x from 4.5 to 11.5,
        // clear of the obstacles, whose far side is at 3.5.
        for (int i = 0; i < kinematicBoxes; ++i) kinematics.push_back({8.f, 0.f, 8.f * static_cast<float>(i)});
        // Lanes at x = -1.5, 0 and 1.5; a box 1 high centred at y = 0.5 starts just touching the
        // ground.
        for (int i = 0; i < horses; ++i) horseStarts.push_back({static_cast<float>(i - 1) * 1.5f, 0.5f, 5.f});
    }

    // Where kinematic box i stands at step n: sliding back and forth across x.
    static btVector3 Slide(const btVector3& base, int i, int64_t n) {
        // The position depends on base, i and n alone, so both benchmarks move the same pieces the
        // same way. The added i shifts each piece's phase; a full swing takes 2π / 0.05, about 126
        // steps.
        return base + btVector3(2.f * std::sin(0.05f * static_cast<float>(n) + static_cast<float>(i)), 0.f, 0.f);
    }
};

engine::Vec3 ToVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Builds the course as scene objects and times the engine's physics step. The writes to transforms
// and velocities are inside the timed loop, as they are in BareBullet, so both results include the
// work of moving things.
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
                // From z = 5 at 5 units a second a horse needs about 59 s, or 3540 steps, to get
                // here; without the return a long run would leave the ground.
                if (t.Position().z > courseEnd) t.SetPosition(ToVec(course.horseStarts[static_cast<size_t>(i)]));
                // Only the vertical speed is kept, so gravity and ground contact still act while
                // the forward pace is fixed.
                body.SetVelocity({0.f, body.Velocity().y, runSpeed});
            }
            physics.Simulate(step);
        }
        benchmark::DoNotOptimize(runners[0]->GetTransform().Position());
    }
}

// A course stepped straight through Bullet, with no layer in between.
class BareWorld {
public:
    explicit BareWorld(const Course& course) : world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(gravity);
        world.setForceUpdateAllAabbs(false);   // as our layer runs it: static boxes sleep
        for (const auto& box : course.statics) AddStatic(box);
        for (const auto& base : course.kinematics) AddMover(base);
        for (const auto& start : course.horseStarts) AddRunner(start);
    }
    ~BareWorld() {
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            if (auto* b = btRigidBody::upcast(it->get())) world.removeRigidBody(b);
            else world.removeCollisionObject(it->get());
        }
    }
    BareWorld(const BareWorld&) = delete;
    BareWorld& operator=(const BareWorld&) = delete;

    // What the game does to the horses before each step: run them on, and bring back any that finished.
    void RunHorses(const Course& course) {
        for (int i = 0; i < horses; ++i) {
            btRigidBody& b = *runners[static_cast<size_t>(i)];
            if (b.getWorldTransform().getOrigin().z() > courseEnd) {
                const btTransform home(btQuaternion::getIdentity(), course.horseStarts[static_cast<size_t>(i)]);
                b.setWorldTransform(home);
                b.setInterpolationWorldTransform(home);
            }
            b.setLinearVelocity(btVector3(0.f, b.getLinearVelocity().y(), runSpeed));
        }
    }
    void Step() { world.stepSimulation(step, 0, step); }

    static constexpr btScalar queryReach = 8.f;   // world units; as far round a horse as our layer keeps boxes true
    const btVector3 gravity{0, -9.81f, 0};         // world units per second squared

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> movers;
    std::vector<btRigidBody*> runners;

private:
    void AddStatic(const Course::Box& box) {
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
    void AddMover(const btVector3& base) {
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
    void AddRunner(const btVector3& start) {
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
};

// The work our layer hands Bullet, done by hand: a moving box out of every horse's reach sleeps
// where Bullet last had it and only keeps its new pose aside; one within reach first catches up
// to where it should stand, then moves, so Bullet derives the velocity it pushes with.
class ReachOfHorses {
public:
    explicit ReachOfHorses(const BareWorld& bare) : pending(bare.movers.size()), deferred(bare.movers.size(), false) {}

    void Map(const BareWorld& bare) {
        boxes.clear();
        const btScalar fall = bare.gravity.length() * step;
        for (const btRigidBody* body : bare.runners) {
            btVector3 min, max, centre;
            btScalar radius = 0;
            body->getCollisionShape()->getAabb(body->getWorldTransform(), min, max);
            body->getCollisionShape()->getBoundingSphere(centre, radius);
            const btScalar travel = 2 * (body->getLinearVelocity().length() + fall) * step;
            const btScalar room = BareWorld::queryReach + radius + travel;
            boxes.push_back({min - btVector3(room, room, room), max + btVector3(room, room, room)});
        }
    }

    void Move(BareWorld& bare, size_t i, const btTransform& pose) {
        btRigidBody& body = *bare.movers[i];
        if (OutOfReach(body, pose)) {
            if (!deferred[i]) {
                body.setLinearVelocity(btVector3(0, 0, 0));
                body.setAngularVelocity(btVector3(0, 0, 0));
                body.setInterpolationWorldTransform(body.getWorldTransform());
                body.forceActivationState(ISLAND_SLEEPING);
                deferred[i] = true;
            }
            pending[i] = pose;
            return;
        }
        if (deferred[i]) {
            deferred[i] = false;
            body.setWorldTransform(pending[i]);
            body.setInterpolationWorldTransform(pending[i]);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            bare.world.updateSingleAabb(&body);
        }
        body.setWorldTransform(pose);
        if (body.getActivationState() == ISLAND_SLEEPING) body.forceActivationState(DISABLE_DEACTIVATION);
    }

private:
    struct Box {
        btVector3 min, max;
    };
    [[nodiscard]] bool OutOfReach(const btRigidBody& body, const btTransform& pose) const {
        const btBroadphaseProxy* proxy = body.getBroadphaseHandle();
        // As the layer bounds it: within the box's half diagonal of its centre, however turned.
        const btScalar halfDiagonal = static_cast<const btBoxShape*>(body.getCollisionShape())->getHalfExtentsWithMargin().length();
        const btVector3 corner(halfDiagonal, halfDiagonal, halfDiagonal);
        const btVector3 min = pose.getOrigin() - corner, max = pose.getOrigin() + corner;
        const auto meets = [](const Box& box, const btVector3& lo, const btVector3& hi) {
            return lo.x() <= box.max.x() && hi.x() >= box.min.x() && lo.y() <= box.max.y() && hi.y() >= box.min.y() &&
                   lo.z() <= box.max.z() && hi.z() >= box.min.z();
        };
        for (const Box& box : boxes)
            if (meets(box, min, max) || meets(box, proxy->m_aabbMin, proxy->m_aabbMax)) return false;
        return true;
    }

    std::vector<Box> boxes;          // one round each horse
    std::vector<btTransform> pending;   // where each waiting box should stand
    std::vector<bool> deferred;      // whether each box waits out of reach
};

void BareBulletSameWork(benchmark::State& state) {
    const Course course;
    BareWorld bare(course);
    ReachOfHorses reach(bare);
    int64_t n = 0;
    for (auto _ : state) {
        ++n;
        bare.RunHorses(course);
        reach.Map(bare);
        for (size_t i = 0; i < bare.movers.size(); ++i)
            reach.Move(bare, i, btTransform(btQuaternion::getIdentity(), Course::Slide(course.kinematics[i], static_cast<int>(i), n)));
        bare.Step();
    }
    benchmark::DoNotOptimize(bare.runners[0]->getWorldTransform().getOrigin());
}

void BareBulletEveryBox(benchmark::State& state) {
    const Course course;
    BareWorld bare(course);
    int64_t n = 0;
    for (auto _ : state) {
        ++n;
        for (size_t i = 0; i < bare.movers.size(); ++i)
            bare.movers[i]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), Course::Slide(course.kinematics[i], static_cast<int>(i), n)));
        bare.RunHorses(course);
        bare.Step();
    }
    benchmark::DoNotOptimize(bare.runners[0]->getWorldTransform().getOrigin());
}

} // namespace

BENCHMARK(OurLayer)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BareBulletSameWork)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BareBulletEveryBox)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
