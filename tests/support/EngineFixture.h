// EngineFixture: an engine on a manual clock with a fixed seed, a temporary store and a memory
// log, fresh process-wide game state around it, and the few moves a test makes: run frames,
// run seconds, press and lift the pointer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/store/TemporaryFolder.h"
#include "engine/time/Clock.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    engine::Engine& GetEngine() { return *engine; }

    // Frames
    void Frame(double seconds = kFrame);                       // one frame of that many real seconds
    void Frames(int count, double seconds = kFrame);
    void RunSeconds(double seconds, double frame = kFrame);   // whole frames until that much real time passed

    // Pointer (the finger)
    void Press(engine::Vec2 at = {270.f, 480.f});
    void Release(engine::Vec2 at = {270.f, 480.f});
    void Tap() { Press(); Frame(); Release(); Frame(); }

    // Rebuilds the engine on the same data folder; the process-wide game state stays, so only
    // what was saved and what lives for the whole process survive.
    void Restart();
    // A new start of the program on the same data folder: the engine and the process-wide
    // game state go, in that order.
    void RestartProgram();

    static constexpr double kFrame = 1.0 / 60.0;

    engine::TemporaryFolder data{"test"};
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::ManualWallClock> wallClock;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    std::unique_ptr<engine::Engine> engine;
};

} // namespace testing_support
