#include "app/window/EffectPainter.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "app/window/EffectLayer.h"
#include "app/window/SceneView.h"

namespace desktop {

namespace {

constexpr float kNearest = 0.05f;          // world units in front of the eye below which nothing is drawn
constexpr float kRiseTextShare = 0.05f;    // the "+1"'s height as a share of the screen's height
constexpr float kRisePop = 0.35f;          // how much larger the "+1" starts, shrinking to its size
constexpr float kRiseStart = 0.5f;         // world units over the coin where the "+1" appears, clear of its sparkle
constexpr float kDustAlpha = 0.5f;         // of a fresh puff
constexpr float kRingLift = 0.05f;          // world units over the ground the ring is drawn, clear of the track
constexpr int kRingPoints = 32;            // corners of the ring's outline
constexpr float kRingWidthShare = 0.12f;   // the ring's line as a share of its radius on screen
constexpr float kFlyingCoinShare = 0.03f;  // a flying coin's radius as a share of the window's short side
constexpr engine::Color kRiseColor{1.f, 0.86f, 0.2f, 1.f};
constexpr engine::Color kRingColor{1.f, 0.96f, 0.62f, 1.f};
constexpr engine::Color kCoinFace{1.f, 0.8f, 0.16f, 1.f};
constexpr engine::Color kCoinRim{0.78f, 0.5f, 0.05f, 1.f};
constexpr engine::Color kFlashColor{1.f, 0.42f, 0.36f, 1.f};

ImU32 Rgba(const engine::Color& c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(alpha, 0.f, 1.f)));
}

struct OnScreen {
    bool seen = false;
    ImVec2 at;
    float pixelsPerUnit = 0.f;   // screen pixels one world unit spans at that depth
};

class Projector {
public:
    Projector(const SceneView& view, int width, int height)
        : viewProjection(view.projection * view.view), focal(view.projection[1][1]), w(static_cast<float>(width)),
          h(static_cast<float>(height)) {}

    [[nodiscard]] OnScreen operator()(const engine::Vec3& p) const {
        const glm::vec4 c = viewProjection * glm::vec4(p, 1.f);
        if (c.w < kNearest) return {};
        return {true, ImVec2((c.x / c.w * 0.5f + 0.5f) * w, (0.5f - c.y / c.w * 0.5f) * h), focal * h * 0.5f / c.w};
    }

private:
    glm::mat4 viewProjection;
    float focal, w, h;
};

// A four-pointed star: two long thin diamonds crossed.
void Star(ImDrawList& draw, ImVec2 c, float radius, float degrees, ImU32 colour) {
    const float a = glm::radians(degrees);
    for (int arm = 0; arm < 2; ++arm) {
        const float t = a + static_cast<float>(arm) * 1.5707963f;
        const ImVec2 along(std::cos(t) * radius, std::sin(t) * radius), across(-std::sin(t) * radius * 0.3f, std::cos(t) * radius * 0.3f);
        draw.AddQuadFilled(ImVec2(c.x + along.x, c.y + along.y), ImVec2(c.x + across.x, c.y + across.y),
                           ImVec2(c.x - along.x, c.y - along.y), ImVec2(c.x - across.x, c.y - across.y), colour);
    }
}

void OutlinedText(ImDrawList& draw, ImFont& font, float size, ImVec2 at, const char* text, float alpha) {
    const float w = std::max(1.f, size * 0.07f);
    for (const ImVec2 d : {ImVec2(-w, -w), ImVec2(w, -w), ImVec2(-w, w), ImVec2(w, w), ImVec2(0.f, 2.f * w)})
        draw.AddText(&font, size, ImVec2(at.x + d.x, at.y + d.y), Rgba(engine::Color::Black(), 0.75f * alpha), text);
    draw.AddText(&font, size, at, Rgba(kRiseColor, alpha), text);
}

// The checkpoint's ring lies flat on the ground, so it is drawn through the camera point by point.
void GroundRingOutline(ImDrawList& draw, const Projector& project, const GroundRing& ring) {
    const float t = ring.age / EffectLayer::kRingSeconds;
    const float radius = EffectLayer::kRingRadius * (1.f - (1.f - t) * (1.f - t));
    ImVec2 points[kRingPoints];
    float pixelsPerUnit = 0.f;
    for (int i = 0; i < kRingPoints; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kRingPoints;
        const OnScreen s = project(ring.center + engine::Vec3{std::cos(a) * radius, kRingLift, std::sin(a) * radius});
        if (!s.seen) return;
        points[i] = s.at;
        pixelsPerUnit = std::max(pixelsPerUnit, s.pixelsPerUnit);
    }
    const float thickness = std::max(3.f, kRingWidthShare * radius * pixelsPerUnit);
    draw.AddPolyline(points, kRingPoints, Rgba(kRingColor, 1.f - t), ImDrawFlags_Closed, thickness);
}

// A gold coin, its rim and a glint, as the wallet's own mark shows one.
void Coin(ImDrawList& draw, ImVec2 at, float radius, float alpha) {
    draw.AddCircleFilled(at, radius, Rgba(kCoinRim, alpha), 20);
    draw.AddCircleFilled(at, radius * 0.8f, Rgba(kCoinFace, alpha), 20);
    draw.AddCircleFilled(ImVec2(at.x - radius * 0.3f, at.y - radius * 0.3f), radius * 0.22f, Rgba(engine::Color::White(), 0.8f * alpha), 10);
}

} // namespace

void EffectPainter::DrawWorld(ImDrawList& draw, ImFont& font, const EffectLayer& effects, const SceneView& view, int width,
                              int height) {
    if (!view.hasCamera) return;
    const Projector project(view, width, height);
    for (const WorldParticle& p : effects.Particles()) {
        const OnScreen s = project(p.position);
        if (!s.seen) continue;
        const float t = p.age / p.life;
        if (p.kind == WorldSpeck::Dust) {
            draw.AddCircleFilled(s.at, 0.5f * p.size * s.pixelsPerUnit * (0.5f + 0.5f * t), Rgba(p.color, kDustAlpha * (1.f - t)), 12);
        } else {
            const float radius = 0.5f * p.size * s.pixelsPerUnit * (1.f - 0.6f * t);
            Star(draw, s.at, radius, p.spin, Rgba(p.color, 1.f - t * t));
            draw.AddCircleFilled(s.at, radius * 0.25f, Rgba(engine::Color::White(), 1.f - t), 8);
        }
    }
    for (const GroundRing& ring : effects.Rings()) GroundRingOutline(draw, project, ring);
    const char* label = EffectLayer::RisingLabel();
    for (const RisingText& r : effects.Texts()) {
        const float t = r.age / EffectLayer::kRiseSeconds;
        const float climb = 1.f - (1.f - t) * (1.f - t);   // fast at first, settling
        // It climbs up the screen, not up the world: the race camera looks down steeply, so a rise
        // in the world would mostly come towards the eye and hardly move.
        const OnScreen s = project(r.position + engine::Vec3{0.f, kRiseStart, 0.f});
        if (!s.seen) continue;
        const float lift = climb * EffectLayer::kRiseHeight * s.pixelsPerUnit;
        const float size = static_cast<float>(height) * kRiseTextShare * (1.f + kRisePop * std::max(0.f, 1.f - 4.f * t));
        const ImVec2 extent = font.CalcTextSizeA(size, 1e6f, 0.f, label);
        const float alpha = t < 0.6f ? 1.f : 1.f - (t - 0.6f) / 0.4f;
        OutlinedText(draw, font, size, ImVec2(s.at.x - extent.x / 2.f, s.at.y - lift - extent.y / 2.f), label, alpha);
    }
}

void EffectPainter::DrawScreen(ImDrawList& draw, const EffectLayer& effects, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (const Confetto& c : effects.Confetti()) {
        const ImVec2 at(c.position.x * w, c.position.y * h);
        const float a = glm::radians(c.angle);
        // A tumbling piece shows its edge now and then: its short side swells and shrinks.
        // Sized by the window's short side, so a landscape window does not rain slabs.
        const float half = 0.5f * c.size * std::min(w, h), thin = half * 0.55f * (0.25f + 0.75f * std::abs(std::cos(a * 1.7f)));
        const ImVec2 u(std::cos(a) * half, std::sin(a) * half), v(-std::sin(a) * thin, std::cos(a) * thin);
        draw.AddQuadFilled(ImVec2(at.x - u.x - v.x, at.y - u.y - v.y), ImVec2(at.x + u.x - v.x, at.y + u.y - v.y),
                           ImVec2(at.x + u.x + v.x, at.y + u.y + v.y), ImVec2(at.x - u.x + v.x, at.y - u.y + v.y), Rgba(c.color, 1.f));
    }
    const float coin = kFlyingCoinShare * std::min(w, h);
    for (const FlyingCoin& f : effects.Flights()) {
        if (f.age < 0.f) continue;
        const float t = f.age / EffectLayer::kFlightSeconds;
        const float u = t * t * (3.f - 2.f * t);   // sets off gently, gathers speed, settles into the wallet
        const engine::Vec2 middle = (f.from + f.to) * 0.5f + f.bend;
        const engine::Vec2 p = (1.f - u) * (1.f - u) * f.from + 2.f * (1.f - u) * u * middle + u * u * f.to;
        Coin(draw, ImVec2(p.x * w, p.y * h), coin * (1.f - 0.35f * u), 1.f);
    }
    if (const float flash = effects.FlashAlpha(); flash > 0.f) draw.AddRectFilled(ImVec2(0.f, 0.f), ImVec2(w, h), Rgba(kFlashColor, flash));
}

} // namespace desktop
