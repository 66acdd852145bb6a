#include "content/look/CoatPaint.h"

#include "engine/render/Material.h"

namespace content {

namespace {

using engine::Color;

constexpr float kManeShade = 0.45f;         // a light coat's mane: the coat darkened this much
constexpr float kLightCoat = 0.3f;          // luma above which a coat counts as light for its mane
constexpr float kPaleCoat = 0.55f;          // luma above which a red cloth would not stand out
constexpr Color kPaleMane{0.82f, 0.8f, 0.75f, 1.f};
constexpr Color kGoldCloth{0.95f, 0.72f, 0.12f, 1.f};   // on a dark coat; the own look wears red
constexpr Color kBlueCloth{0.15f, 0.3f, 0.75f, 1.f};

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

std::optional<Color> Optional(const engine::Material& m, std::string_view key) {
    if (const Color* c = m.Slot(key)) return *c;
    return std::nullopt;
}

} // namespace

float CoatPaint::Luma(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

CoatPaint CoatPaint::Of(const engine::Material& m) {
    CoatPaint p;
    p.coat = m.color;
    // A mane darker than a light coat and paler than a dark one shows on either.
    p.mane = Optional(m, coat::kMane).value_or(Luma(m.color) > kLightCoat ? Scaled(m.color, kManeShade) : kPaleMane);
    p.cloth = Optional(m, coat::kCloth).value_or(Luma(m.color) > kPaleCoat ? kBlueCloth : kGoldCloth);
    p.trim = Optional(m, coat::kTrim).value_or(Color::White());
    p.blaze = Optional(m, coat::kBlaze);
    p.socks = Optional(m, coat::kSocks);
    p.spots = Optional(m, coat::kSpots);
    return p;
}

} // namespace content
