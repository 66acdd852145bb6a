#include "content/scenes/DangerLegend.h"

#include <algorithm>
#include <string>

#include "content/look/DangerLook.h"
#include "content/scenes/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace content {

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Vec2 kMark{52.f, 30.f};      // grid steps: the picture at a row's start
constexpr float kMarkToText = 18.f;    // grid steps between the picture and the words
constexpr int kRowFont = 21;

// A lit lamp's colour runs above 1 in the scene; on screen it is the colour at full strength.
glm::vec4 Ui(engine::Color c) {
    const float top = std::max({c.r, c.g, c.b, 1.f});
    return {c.r / top, c.g / top, c.b / top, 1.f};
}

// Stripes over a ground colour, as the course paints them: count of them, each a share of the width.
void Stripes(SceneObject& row, Vec2 at, glm::vec4 ground, glm::vec4 stripe, int count) {
    ui::Swatch(row, "Mark", at, kMark, ground);
    const float step = kMark.x / static_cast<float>(2 * count + 1);
    for (int i = 0; i < count; ++i)
        ui::Swatch(row, "Stripe" + std::to_string(i + 1), {at.x - kMark.x / 2.f + step * (2.f * static_cast<float>(i) + 1.5f), at.y},
                   {step, kMark.y}, stripe);
}

} // namespace

SceneObject& AddDangerLegend(SceneObject& parent, Vec2 top, float width) {
    using namespace danger;
    SceneObject& legend = ui::Node(parent, "Legend", {top.x, top.y - kDangerLegendRowStep * (kDangerLegendRows - 1) / 2.f},
                                   {width, kDangerLegendRowStep * kDangerLegendRows});
    const float markX = top.x - width / 2.f + kMark.x / 2.f;
    const float textWidth = width - kMark.x - kMarkToText;
    const float textX = markX + kMark.x / 2.f + kMarkToText + textWidth / 2.f;
    int index = 0;
    auto row = [&](const char* name, const char* words) -> std::pair<SceneObject*, Vec2> {
        const float y = top.y - kDangerLegendRowStep * static_cast<float>(index++);
        SceneObject& r = ui::Node(legend, name, {top.x, y}, {width, kDangerLegendRowStep});
        ui::Label(r, "Words", {textX, y}, words, kRowFont, {textWidth, kDangerLegendRowStep})
            .SetAlignment(engine::TextAlignment::MiddleLeft);
        return {&r, Vec2{markX, y}};
    };
    auto lamp = [&](const char* name, engine::Color lit, const char* words) {
        auto [r, at] = row(name, words);
        ui::Swatch(*r, "Mark", at, {kMark.y, kMark.y}, Ui(lit));
    };
    lamp("DoorClosed", kStopLit, "红灯：栏门落着，停下等待");
    lamp("DoorSoon", kReadyLit, "黄灯：栏门马上升起或落下");
    lamp("DoorOpen", kGoLit, "绿灯：栏门已升起，快跑过去");
    {
        auto [r, at] = row("JumpPad", "紫色跳板：踩上自动跳起");
        ui::Swatch(*r, "Mark", at, kMark, Ui(kJumpPad));
        ui::Label(*r, "Arrows", at, "▲▲▲", 20, kMark);
    }
    {
        auto [r, at] = row("Hurdle", "红条草堆：碰到就会摔倒");
        Stripes(*r, at, Ui(kHurdle), Ui(kBand), 2);
    }
    {
        auto [r, at] = row("Gap", "黄黑边：坑，有平台时等它滑来");
        Stripes(*r, at, Ui(kEdge), Ui(kEdgeDark), 3);
    }
    return legend;
}

} // namespace content
