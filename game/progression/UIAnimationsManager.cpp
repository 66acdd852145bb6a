/*
 * Enabling the component, or setting reFresh, leads to Begin, which puts the scaling items in
 * their starting look, starts Sequence and hides the waiting items. Sequence then starts one tween
 * per item with a fixed delay between them, adds a FadeIn routine where asked, and finally shows
 * the waiting items. Item handles are checked at each use, so an item that has gone is passed
 * over.
 */
#include "game/progression/UIAnimationsManager.h"

#include "engine/anim/Tweener.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

constexpr glm::vec4 kClear{0.f, 0.f, 0.f, 0.f};
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};

// An item without an Image keeps its look; only its scale and turn are animated.
void SetColour(engine::SceneObject& item, const glm::vec4& colour) {
    if (auto* image = item.GetComponent<engine::Image>()) image->SetColor(colour);
}

} // namespace

engine::Ease UIAnimationsManager::EaseOf(ScaleType type) {
    switch (type) {
        case ScaleType::linear: return engine::Ease::Linear;
        case ScaleType::easeOutBack: return engine::Ease::EaseOutBack;
        case ScaleType::easeInBack: return engine::Ease::EaseInBack;
        case ScaleType::easeInBounce: return engine::Ease::EaseInBounce;
        case ScaleType::easeOutBounce: return engine::Ease::EaseOutBounce;
        case ScaleType::easeOutElastic: return engine::Ease::EaseOutElastic;
        case ScaleType::easeInElastic: return engine::Ease::EaseInElastic;
    }
    // Reached only by a value outside the enum, such as a wrong number in scene data.
    return engine::Ease::Linear;
}

void UIAnimationsManager::OnEnable() { Begin(); }

void UIAnimationsManager::Update() {
    if (!reFresh) return;
    reFresh = false;
    Begin();
}

void UIAnimationsManager::Begin() {
    // The waiting items show once the sequence ends; with nothing to scale there is no sequence,
    // and hiding them would hide them for good (a close button the panel could never be left by).
    if (scaleAbleItems.empty()) {
        ShowWaiting(true);
        return;
    }
    Prepare();
    // Ends a Sequence or FadeIn still running from an earlier start; otherwise two runs would
    // drive the same items, and the old one could show the waiting items too early.
    StopAllRoutines();
    StartRoutine(Sequence());
    ShowWaiting(false);
}

void UIAnimationsManager::ShowWaiting(bool shown) {
    for (const auto& item : nonScaleAbleItems)
        if (item) item->SetActive(shown);
}

void UIAnimationsManager::Prepare() {
    for (const auto& handle : scaleAbleItems) {
        engine::SceneObject* item = handle.Get();
        if (!item) continue;
        if (fromTo) {
            item->GetTransform().SetLocalScale(engine::Vec3{kFromToScale});
            // At five times its size the item would cover the panel, so it stays transparent until
            // its turn comes in Sequence, which paints it white.
            SetColour(*item, kClear);
            continue;
        }
        // A tween left over from an earlier run would go on changing the scale that is zeroed
        // next.
        if (auto* tweener = item->GetComponent<engine::Tweener>()) tweener->Stop();
        item->GetTransform().SetLocalScale(engine::Vec3{0.f});
        if (alphaChange) SetColour(*item, kClear);
    }
}

engine::Routine UIAnimationsManager::Sequence() {
    co_await engine::WaitRealtime(kStartDelay);
    const engine::TweenTiming grow{scaleTime, EaseOf(scaleType), true};
    const engine::TweenTiming turn{scaleTime, engine::Ease::Linear, true};
    // The default of 2 rotations gives 720 degrees; the animation type chooses the x, y or z axis,
    // and the first type does not turn.
    const float degrees = noOfRotations * 360.f;
    for (size_t i = 0; i < scaleAbleItems.size(); ++i) {
        if (engine::SceneObject* item = scaleAbleItems[i].Get()) {
            if (fromTo) SetColour(*item, kWhite);
            engine::Tweener& tweener = engine::Tweener::On(*item);
            tweener.ScaleTo(engine::Vec3{1.f}, grow);
            switch (animationType) {
                case AnimationType::secondAnimType: tweener.RotateTo({degrees, 0.f, 0.f}, turn); break;
                case AnimationType::thirdAnimType: tweener.RotateTo({0.f, degrees, 0.f}, turn); break;
                case AnimationType::forthAnimType: tweener.RotateTo({0.f, 0.f, degrees}, turn); break;
                case AnimationType::firstAnimType: break;
            }
            if (alphaChange) StartRoutine(FadeIn(*item));
        }
        // The delay runs from start to start, not from the end of the growth. With three items and
        // the defaults they start at about 0.2, 0.5 and 0.8 seconds, and the waiting items show at
        // 1.1 while the last item is still growing. A missing item still uses up its delay.
        co_await engine::WaitRealtime(nextScaleDelay);
    }
    ShowWaiting(true);
}

engine::Routine UIAnimationsManager::FadeIn(engine::Handle<engine::SceneObject> item) {
    // With appearTime at 1 there are 60 steps, each adding 1/60 to the alpha.
    const int steps = static_cast<int>(appearTime * kFadeStepsPerSecond);
    const float step = steps > 0 ? 1.f / static_cast<float>(steps) : 1.f;
    float alpha = 0.f;
    for (int i = 0; i < steps; ++i) {
        alpha += step;
        // The item may be destroyed during any of the waits, so its handle is tested again before
        // each write.
        if (!item) co_return;
        SetColour(*item, {1.f, 1.f, 1.f, alpha});
        co_await engine::WaitRealtime(appearTime / static_cast<float>(kFadeStepsPerSecond));
    }
}

} // namespace game
