/*
 * Records the run in two forms: finger changes stamped with a frame count, and poses sampled on a
 * fixed time grid. The first Update that sees the race playing takes the start time, course and
 * seed, and later ones add to both forms until the results show. Finish then ends the recording
 * whatever the result, but offers only a first place to the store.
 */
#include "game/track/GhostRecorder.h"

#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"
#include "game/foundation/GameManager.h"
#include "game/race/TaskManager.h"

namespace game {

void GhostRecorder::Update() {
    engine::Engine& engine = GetEngine();
    const GameManager& gm = GameManager::Instance();
    if (done || !player) return;
    if (!started) {
        if (!gm.startPlaying) return;
        started = true;
        startedAt = engine.Time().GameSeconds();
        run.course = course;
        run.seed = engine.Config().seed;
        // A finger already on the screen as the race starts is its first moment.
        if (engine.Input().PointerHeld() && !engine.Input().PointerPressedThisFrame()) run.finger.push_back({0, true});
    }
    // A paused race runs frames with no game time: they are no frames of the run.
    if (engine.Time().DeltaTime() > 0.f || run.frames == 0) {
        const engine::InputState& input = engine.Input();
        if (input.PointerPressedThisFrame()) run.finger.push_back({run.frames, true});
        if (input.PointerReleasedThisFrame()) run.finger.push_back({run.frames, false});
        ++run.frames;
    }
    Sample(engine.Time().GameSeconds() - startedAt);
    if (const TaskManager* tm = taskManager.Get(); tm && tm->ResultsShown()) Finish();
}

void GhostRecorder::Sample(double raceSeconds) {
    const engine::Transform& t = player->GetTransform();
    // Pose n is due at n x kPoseSeconds, so the first falls in the start frame, and a long frame
    // fills each slot it passed with the same pose.
    while (static_cast<double>(run.poses.size()) * BestRun::kPoseSeconds <= raceSeconds)
        run.poses.push_back({t.Position(), t.EulerAngles().y});
}

void GhostRecorder::Finish() {
    done = true;
    const TaskManager* tm = taskManager.Get();
    const bool won = GameManager::Instance().finished && tm && tm->playerPlace == 1;
    if (won && level > 0 && !course.empty()) kept = BestRun::KeepIfBest(GetEngine().Store(), set, level, run);
}

} // namespace game
