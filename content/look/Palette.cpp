#include "content/look/Palette.h"

#include <cmath>
#include <iterator>

#include "content/look/CoatPaint.h"
#include "content/look/DangerLook.h"

namespace content {

using engine::Color;

namespace {

std::shared_ptr<engine::Material> Mat(std::string name, Color c) {
    auto m = std::make_shared<engine::Material>();
    m->name = std::move(name);
    m->color = c;
    return m;
}

// Thirty coats: ten hues round the colour wheel in three bands — pale, bright and deep — each
// band turned a little further, so that no two skins and no skin and the plain chestnut look alike.
constexpr int kHuesPerBand = 10;
constexpr float kBandHueShift = 26.f;                     // degrees each band turns further
constexpr float kBandValue[3] = {0.95f, 0.72f, 0.48f};    // brightness of each band
constexpr float kBandSaturation[3] = {0.45f, 0.7f, 0.95f};

Color SkinColor(int index) {
    const int band = (index / kHuesPerBand) % 3;
    const float degrees = std::fmod(static_cast<float>(index % kHuesPerBand) * 36.f + kBandHueShift * static_cast<float>(band), 360.f);
    const float hue = degrees / 60.f;
    const float v = kBandValue[band], s = kBandSaturation[band];
    const int sector = static_cast<int>(hue) % 6;
    const float f = hue - std::floor(hue);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

// Each coat's mane, cloth and markings: picked in turn from these, skipping any too close to
// the coat to show on it, and a marking pattern that repeats every six skins.
constexpr Color kManes[] = {{0.13f, 0.1f, 0.09f, 1}, {0.96f, 0.88f, 0.62f, 1}, {0.96f, 0.96f, 0.94f, 1}, {0.5f, 0.18f, 0.08f, 1}};
constexpr Color kCloths[] = {{0.8f, 0.12f, 0.15f, 1}, {0.15f, 0.3f, 0.75f, 1}, {0.12f, 0.55f, 0.25f, 1}, {0.5f, 0.2f, 0.65f, 1},
                             {0.95f, 0.5f, 0.1f, 1},  {0.1f, 0.6f, 0.65f, 1},  {0.95f, 0.8f, 0.15f, 1}, {0.12f, 0.12f, 0.16f, 1}};
constexpr Color kTrims[] = {{1.f, 1.f, 1.f, 1}, {1.f, 0.8f, 0.2f, 1}};
constexpr Color kMarkingWhite{0.97f, 0.96f, 0.93f, 1};
constexpr float kShowsOn = 0.35f;       // RGB distance a mane or cloth keeps from its coat
constexpr float kDappleShade = 0.62f;   // a light coat's dapples: the coat darkened this much
constexpr int kMarkingPatterns = 6;     // none, blaze, socks, blaze and socks, dapples, dapples and blaze

float Distance(Color a, Color b) { return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)); }

template <size_t N>
Color Showing(const Color (&choices)[N], size_t first, Color coat) {
    for (size_t k = 0; k < N; ++k)
        if (const Color c = choices[(first + k) % N]; Distance(c, coat) >= kShowsOn) return c;
    return choices[first % N];
}

Color Dapples(Color coat) {
    if (CoatPaint::Luma(coat) > 0.5f) return {coat.r * kDappleShade, coat.g * kDappleShade, coat.b * kDappleShade, 1};
    return {coat.r + (1 - coat.r) * 0.6f, coat.g + (1 - coat.g) * 0.6f, coat.b + (1 - coat.b) * 0.6f, 1};
}

std::shared_ptr<engine::Material> Skin(int index) {
    const Color base = SkinColor(index);
    auto m = Mat("Skin" + std::to_string(index + 1), base);
    const auto i = static_cast<size_t>(index);
    m->SetSlot(std::string(coat::kMane), Showing(kManes, i * 3, base));
    m->SetSlot(std::string(coat::kCloth), Showing(kCloths, i * 3, base));
    m->SetSlot(std::string(coat::kTrim), kTrims[i % std::size(kTrims)]);
    const int pattern = index % kMarkingPatterns;
    if (pattern == 1 || pattern == 3 || pattern == 5) m->SetSlot(std::string(coat::kBlaze), kMarkingWhite);
    if (pattern == 2 || pattern == 3) m->SetSlot(std::string(coat::kSocks), kMarkingWhite);
    if (pattern == 4 || pattern == 5) m->SetSlot(std::string(coat::kSpots), Dapples(base));
    return m;
}

} // namespace

std::vector<std::shared_ptr<engine::Material>> Palette::SkinMaterials() {
    std::vector<std::shared_ptr<engine::Material>> skins;
    for (int i = 0; i < kSkinCount; ++i) skins.push_back(Skin(i));
    return skins;
}

std::shared_ptr<engine::Material> Palette::OwnLook() {
    auto m = Mat("Chestnut", {0.55f, 0.32f, 0.18f, 1});
    m->SetSlot(std::string(coat::kMane), {0.22f, 0.1f, 0.05f, 1});
    m->SetSlot(std::string(coat::kBlaze), kMarkingWhite);
    m->SetSlot(std::string(coat::kCloth), {0.8f, 0.12f, 0.15f, 1});
    m->SetSlot(std::string(coat::kTrim), {1.f, 1.f, 1.f, 1});
    return m;
}

std::shared_ptr<engine::Material> Palette::GhostLook() {
    constexpr float kGhostOpacity = 0.45f;   // of the coat; the rest is what lies behind it
    auto m = Mat("Ghost", {0.78f, 0.88f, 1.f, 1});
    m->SetSlot(std::string(coat::kMane), {0.55f, 0.68f, 0.92f, 1});
    m->SetSlot(std::string(coat::kCloth), {0.62f, 0.78f, 1.f, 1});
    m->SetSlot(std::string(coat::kTrim), {1.f, 1.f, 1.f, 1});
    m->opacity = kGhostOpacity;
    return m;
}

std::shared_ptr<engine::Material> Palette::RivalCoat() { return Mat("Rival", OwnLook()->color); }

std::vector<std::shared_ptr<const engine::Sprite>> Palette::SkinIcons() {
    std::vector<std::shared_ptr<const engine::Sprite>> icons;
    icons.push_back(std::make_shared<engine::Sprite>(engine::Sprite{"Icon_Chestnut", OwnLook()->color}));
    for (int i = 0; i < kSkinCount; ++i)
        icons.push_back(std::make_shared<engine::Sprite>(engine::Sprite{"Icon_Skin" + std::to_string(i + 1), SkinColor(i)}));
    return icons;
}

// The opponents' coats: each far from the others and from the player's chestnut, light or dark
// or of its own hue, so that two opponents and the player are told apart at a glance on the
// track and on the board (each coat's cloth is worked out from it: gold on the dark, blue on the light).
namespace {
struct OpponentCoat {
    const char* icon;
    Color color;
};
constexpr OpponentCoat kOpponentCoats[] = {{"Icon_Black", {0.1f, 0.1f, 0.12f, 1}},
                                           {"Icon_White", {0.95f, 0.95f, 0.92f, 1}},
                                           {"Icon_Roan", {0.36f, 0.45f, 0.64f, 1}},
                                           {"Icon_Palomino", {0.95f, 0.76f, 0.34f, 1}},
                                           {"Icon_Strawberry", {0.87f, 0.56f, 0.6f, 1}}};
} // namespace

std::vector<Color> Palette::OpponentColors() {
    std::vector<Color> colors;
    for (const OpponentCoat& c : kOpponentCoats) colors.push_back(c.color);
    return colors;
}

std::vector<std::shared_ptr<const engine::Sprite>> Palette::OpponentIcons() {
    std::vector<std::shared_ptr<const engine::Sprite>> icons;
    for (const OpponentCoat& c : kOpponentCoats) icons.push_back(std::make_shared<engine::Sprite>(engine::Sprite{c.icon, c.color}));
    return icons;
}

std::vector<std::shared_ptr<engine::Material>> Palette::Skies() {
    return {Mat("Sky_Day", {0.53f, 0.78f, 0.95f, 1}), Mat("Sky_Dusk", {0.95f, 0.65f, 0.45f, 1}),
            Mat("Sky_Night", {0.12f, 0.15f, 0.35f, 1})};
}

CourseSurfaces Palette::Summer() {
    // The dangers wear the same on every course, so a player who has learnt them once knows them.
    return {Mat("Grass", {0.42f, 0.72f, 0.32f, 1}), Mat("Sand", {0.86f, 0.78f, 0.55f, 1}),
            Mat("HayBale", danger::kHurdle),          Mat("BarDoor", danger::kDoor),
            Mat("Planks", {0.6f, 0.42f, 0.25f, 1}),   Mat("JumpPad", danger::kJumpPad),
            Mat("StopPad", {0.98f, 0.85f, 0.2f, 1}),  Mat("FinishLine", {1.f, 1.f, 1.f, 1}),
            Mat("Coin", {1.f, 0.84f, 0.f, 1}),        Mat("Obstacle", danger::kMover),
            Mat("Bunting", {0.85f, 0.3f, 0.6f, 1})};
}

// On snow a pale piece vanishes: the ground stays a cool white, the ice turns clearly blue, and
// everything that moves or must be read at a glance is dark or strongly coloured.
CourseSurfaces Palette::Winter() {
    CourseSurfaces s = Summer();
    s.ground = Mat("Snow", {0.9f, 0.93f, 0.97f, 1});
    s.corner = Mat("Ice", {0.56f, 0.78f, 0.95f, 1});
    s.platform = Mat("IceFloe", {0.24f, 0.56f, 0.9f, 1});
    s.stop = Mat("StopPad", {1.f, 0.58f, 0.06f, 1});
    s.finish = Mat("FinishLine", {0.12f, 0.16f, 0.32f, 1});
    s.decoration = Mat("Pine", {0.12f, 0.36f, 0.24f, 1});
    s.snowy = true;
    return s;
}

std::shared_ptr<engine::Material> Palette::FrozenLake() { return Mat("FrozenLake", {0.2f, 0.33f, 0.52f, 1}); }

std::shared_ptr<const engine::AudioClip> Palette::Sound(const std::string& name, float seconds) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{name, seconds});
}

} // namespace content
