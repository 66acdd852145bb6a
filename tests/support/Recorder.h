// Recorder: a component that writes each hook it receives into a shared journal, so a test
// can read the order in which the engine called things.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

using Journal = std::shared_ptr<std::vector<std::string>>;

inline Journal MakeJournal() { return std::make_shared<std::vector<std::string>>(); }

class Recorder : public engine::Component {
public:
    Recorder(Journal journal, std::string label, bool everyFrame = false)
        : journal(std::move(journal)), label(std::move(label)), everyFrame(everyFrame) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { if (everyFrame) Note("Update"); }
    void LateUpdate() override { if (everyFrame) Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    void Note(const std::string& what) { journal->push_back(label + "." + what); }

    Journal journal;
    std::string label;
    bool everyFrame;
};

} // namespace testing_support
