// WheelPainter: the ring looks as its shadow, rim and gold stacked as whole discs would, while an
// opaque ring fills far fewer pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <imgui.h>

#include "app/window/WheelPainter.h"
#include "app/window/support/DrawListRaster.h"

using desktop::WheelPainter;
using testing_support::DrawListRaster;
using testing_support::LooseDrawList;

namespace {

constexpr int kSide = 680;
constexpr ImU32 kDialog = IM_COL32(40, 48, 90, 255);

ImU32 Rgba(float r, float g, float b, float a) { return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, a)); }

// The ring as whole discs, one over the other, with its studs.
void StackedRing(ImDrawList& draw, glm::vec2 centre, float radius, glm::vec4 gold) {
    const ImVec2 c(centre.x, centre.y);
    draw.AddCircleFilled(ImVec2(c.x, c.y + radius * 0.04f), radius, Rgba(0.f, 0.f, 0.f, 0.3f * gold.a), 64);
    draw.AddCircleFilled(c, radius, Rgba(gold.r * 0.72f, gold.g * 0.72f, gold.b * 0.72f, gold.a), 64);
    draw.AddCircleFilled(c, radius * 0.95f, Rgba(gold.r, gold.g, gold.b, gold.a), 64);
    for (int i = 0; i < 12; ++i) {
        const float direction = 2.f * 3.14159265f * (static_cast<float>(i) + 0.5f) / 12.f;
        const ImVec2 stud(c.x + radius * 0.905f * std::cos(direction), c.y - radius * 0.905f * std::sin(direction));
        draw.AddCircleFilled(stud, radius * 0.035f, Rgba(1.f, 0.98f, 0.85f, gold.a), 12);
    }
}

} // namespace

TEST(WheelPainterTest, TheRingLooksAsItsDiscsStackedWouldAndAnOpaqueOneFillsFarFewerPixels) {
    struct Case {
        const char* what;
        float radius;
        float alpha;
    };
    // 300 window pixels at 1080 across; 150 at 540, whose shadow band is a whole 6 pixels wide.
    const Case cases[] = {{"at 1080 across", 300.f, 1.f}, {"at 540 across", 150.f, 1.f}, {"popping in", 150.f, 0.6f}};
    const std::string ring(WheelPainter::kRing);
    for (const Case& c : cases) {
        const glm::vec2 centre{340.3f, 335.7f};
        const glm::vec4 gold{1.f, 0.76f, 0.16f, c.alpha};
        LooseDrawList stacked, painted;
        StackedRing(stacked.list, centre, c.radius, gold);
        WheelPainter::Draw(painted.list, ring, centre, c.radius, 0.f, gold);
        DrawListRaster before(kSide, kSide, kDialog), after(kSide, kSide, kDialog);
        before.Paint(stacked.list);
        after.Paint(painted.list);
        EXPECT_LE(after.MostApart(before), 2) << c.what;
        if (c.alpha >= 1.f) {
            EXPECT_LT(after.Fragments(), before.Fragments() * 3 / 5) << c.what;
        }
    }
}
