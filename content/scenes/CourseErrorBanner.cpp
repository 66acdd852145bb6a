#include "content/scenes/CourseErrorBanner.h"

#include "content/scenes/UiKit.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

// Above every screen of the game and its pop-ups, so no panel hides the error.
constexpr int kSortOrder = 900;
// Across the middle of the screen, clear of the clock and the buttons above and the horse below.
constexpr engine::Vec2 kBoxCenter{270.f, 560.f};   // grid steps from the bottom left
constexpr engine::Vec2 kBoxSize{520.f, 160.f};     // grid steps
constexpr engine::Vec2 kTextSize{490.f, 96.f};    // grid steps, inside the box
constexpr glm::vec4 kBoxColour{0.45f, 0.05f, 0.05f, 0.86f};
constexpr int kTitleSize = 24;                      // grid steps
constexpr int kTextFontSize = 20;                   // grid steps

engine::Text& BuildBanner(engine::Engine& engine) {
    engine::SceneObject& canvas = ui::CanvasRoot(engine, kCourseErrorCanvas, kSortOrder);
    engine::SceneObject& box = ui::Panel(canvas, "Box", kBoxColour, true, kBoxCenter, kBoxSize);
    box.GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui::Label(box, "Title", {kBoxCenter.x, kBoxCenter.y + 54.f}, "Course file error: mend it and save",
              kTitleSize, {kTextSize.x, 36.f});
    engine::Text& text = ui::Label(box, kCourseErrorText, {kBoxCenter.x, kBoxCenter.y - 20.f}, "", kTextFontSize, kTextSize);
    text.SetWraps(true);
    return text;
}

} // namespace

void ShowCourseError(engine::Engine& engine, const std::string& error) {
    engine::SceneObject* canvas = engine.Find(kCourseErrorCanvas);
    if (error.empty()) {
        if (canvas) engine.Destroy(*canvas);
        return;
    }
    engine::SceneObject* shown = canvas ? canvas->FindChild("Box") : nullptr;
    shown = shown ? shown->FindChild(kCourseErrorText) : nullptr;
    engine::Text& text = shown && shown->GetComponent<engine::Text>() ? *shown->GetComponent<engine::Text>() : BuildBanner(engine);
    if (text.GetText() != error) text.SetText(error);
}

} // namespace content
