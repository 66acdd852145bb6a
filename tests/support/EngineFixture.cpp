/*
 * Builds an engine for each test and moves its time by hand. The process-wide state is reset
 * before the engine is made and again after it has gone. Each frame advances both clocks before
 * the tick, so the engine sees the new time in that same tick.
 */
#include "support/EngineFixture.h"

#include <cmath>

#include "engine/process/ProcessState.h"

namespace testing_support {

EngineFixture::EngineFixture() {
    wallClock = std::make_shared<engine::ManualWallClock>(engine::WallTicksFromDate(2026, 12, 23, 10, 0, 0), 480);
    engine::Log::SetStderrEnabled(false);
    engine::Log::AddSink(log);
    engine::ProcessState::ResetAll();
    Restart();
}

// In the reverse order of the constructor: the scene's listeners leave the bus before it goes.
EngineFixture::~EngineFixture() {
    engine.reset();
    engine::ProcessState::ResetAll();
    engine::Log::RemoveSink(log);
    engine::Log::SetStderrEnabled(true);
}

void EngineFixture::RestartProgram() {
    engine.reset();
    engine::ProcessState::ResetAll();
    Restart();
}

void EngineFixture::Restart() {
    // The old engine must go first: assigning the new one directly would build it while the old
    // still held the same data folder.
    engine.reset();
    engine::EngineConfig config;
    config.dataFolder = data.Path();
    config.clock = clock;
    config.wallClock = wallClock;
    config.seed = 12345;
    engine = std::make_unique<engine::Engine>(config);
}

void EngineFixture::Frame(double seconds) {
    clock->Advance(seconds);
    wallClock->Advance(seconds);
    engine->Tick();
}

void EngineFixture::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) Frame(seconds);
}

void EngineFixture::RunSeconds(double seconds, double frame) {
    // Without the small subtraction, a quotient a rounding error above 30 would be raised to 31
    // frames.
    const int count = static_cast<int>(std::ceil(seconds / frame - 1e-9));
    Frames(count, frame);
}

void EngineFixture::Press(engine::Vec2 at) { engine->Input().PointerDown(at); }
void EngineFixture::Release(engine::Vec2 at) { engine->Input().PointerUp(at); }

} // namespace testing_support
