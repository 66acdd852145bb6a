// UIAnimationsManager: pops a panel's items in one after another when the panel appears —
// each grows from nothing (or shrinks from five times its size), may turn about one axis and
// fade in — then shows the items that wait for the rest. Runs on real time, so a panel shown
// during the pause still pops in.
#pragma once

#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIAnimationsManager : public engine::Component {
public:
    enum class ScaleType { linear, easeOutBack, easeInBack, easeInBounce, easeOutBounce, easeOutElastic, easeInElastic };
    enum class AnimationType { firstAnimType, secondAnimType, thirdAnimType, forthAnimType };

    static constexpr float kStartDelay = 0.2f;     // real seconds from the panel appearing to the first item
    static constexpr float kFromToScale = 5.f;     // the size a from-to item shrinks from
    static constexpr int kFadeStepsPerSecond = 60;

    // Set in the scene
    std::vector<engine::Handle<engine::SceneObject>> scaleAbleItems;      // pop in, in this order
    std::vector<engine::Handle<engine::SceneObject>> nonScaleAbleItems;   // shown once the others are in
    float scaleTime = 1.f;        // seconds each item takes to reach its size
    float nextScaleDelay = 0.3f;  // seconds between two items starting
    float appearTime = 1.f;       // seconds of an item's fade-in
    float noOfRotations = 2.f;    // whole turns an item makes while it grows (second to fourth types)
    bool alphaChange = false;     // items fade in as they grow
    bool fromTo = false;          // items shrink from five times their size instead of growing from nothing
    bool reFresh = false;         // set to play the sequence again; cleared when it starts
    ScaleType scaleType = ScaleType::linear;
    AnimationType animationType = AnimationType::firstAnimType;

    [[nodiscard]] static engine::Ease EaseOf(ScaleType type);

    // Hooks
    void OnEnable() override;
    void Update() override;

private:
    void Begin();
    void Prepare();
    engine::Routine Sequence();
    engine::Routine FadeIn(engine::Handle<engine::SceneObject> item);
    void ShowWaiting(bool shown);
};

} // namespace game
