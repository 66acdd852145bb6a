#include "content/look/Palette.h"

#include <cmath>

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

} // namespace

std::vector<std::shared_ptr<engine::Material>> Palette::SkinMaterials() {
    std::vector<std::shared_ptr<engine::Material>> skins;
    for (int i = 0; i < kSkinCount; ++i) skins.push_back(Mat("Skin" + std::to_string(i + 1), SkinColor(i)));
    return skins;
}

std::shared_ptr<engine::Material> Palette::OwnLook() { return Mat("Chestnut", {0.55f, 0.32f, 0.18f, 1}); }

std::vector<std::shared_ptr<const engine::Sprite>> Palette::SkinIcons() {
    std::vector<std::shared_ptr<const engine::Sprite>> icons;
    icons.push_back(std::make_shared<engine::Sprite>(engine::Sprite{"Icon_Chestnut", OwnLook()->color}));
    for (int i = 0; i < kSkinCount; ++i)
        icons.push_back(std::make_shared<engine::Sprite>(engine::Sprite{"Icon_Skin" + std::to_string(i + 1), SkinColor(i)}));
    return icons;
}

std::vector<Color> Palette::OpponentColors() {
    return {{0.1f, 0.1f, 0.12f, 1}, {0.95f, 0.95f, 0.92f, 1}, {0.45f, 0.3f, 0.2f, 1}, {0.6f, 0.6f, 0.62f, 1},
            {0.85f, 0.7f, 0.45f, 1}};
}

std::vector<std::shared_ptr<const engine::Sprite>> Palette::OpponentIcons() {
    std::vector<std::shared_ptr<const engine::Sprite>> icons;
    const char* names[] = {"Icon_Black", "Icon_White", "Icon_Bay", "Icon_Grey", "Icon_Palomino"};
    const auto colors = OpponentColors();
    for (size_t i = 0; i < colors.size(); ++i)
        icons.push_back(std::make_shared<engine::Sprite>(engine::Sprite{names[i], colors[i]}));
    return icons;
}

std::vector<std::shared_ptr<engine::Material>> Palette::Skies() {
    return {Mat("Sky_Day", {0.53f, 0.78f, 0.95f, 1}), Mat("Sky_Dusk", {0.95f, 0.65f, 0.45f, 1}),
            Mat("Sky_Night", {0.12f, 0.15f, 0.35f, 1})};
}

CourseSurfaces Palette::Summer() {
    return {Mat("Grass", {0.42f, 0.72f, 0.32f, 1}), Mat("Sand", {0.86f, 0.78f, 0.55f, 1}),
            Mat("HayBale", {0.92f, 0.78f, 0.3f, 1}),  Mat("BarDoor", {0.75f, 0.2f, 0.18f, 1}),
            Mat("Planks", {0.6f, 0.42f, 0.25f, 1}),   Mat("JumpPad", {0.2f, 0.55f, 0.95f, 1}),
            Mat("StopPad", {0.98f, 0.85f, 0.2f, 1}),  Mat("FinishLine", {1.f, 1.f, 1.f, 1}),
            Mat("Coin", {1.f, 0.84f, 0.f, 1}),        Mat("Obstacle", {0.93f, 0.45f, 0.12f, 1}),
            Mat("Bunting", {0.85f, 0.3f, 0.6f, 1})};
}

// On snow a pale piece vanishes: the ground stays a cool white, the ice turns clearly blue, and
// everything that moves or must be read at a glance is dark or strongly coloured.
CourseSurfaces Palette::Winter() {
    CourseSurfaces s = Summer();
    s.ground = Mat("Snow", {0.9f, 0.93f, 0.97f, 1});
    s.corner = Mat("Ice", {0.56f, 0.78f, 0.95f, 1});
    s.platform = Mat("IceFloe", {0.24f, 0.56f, 0.9f, 1});
    s.hurdle = Mat("SnowFence", {0.55f, 0.25f, 0.14f, 1});
    s.door = Mat("BarDoor", {0.82f, 0.12f, 0.16f, 1});
    s.mover = Mat("Obstacle", {0.95f, 0.42f, 0.05f, 1});
    s.pad = Mat("JumpPad", {0.18f, 0.72f, 0.32f, 1});
    s.stop = Mat("StopPad", {1.f, 0.58f, 0.06f, 1});
    s.finish = Mat("FinishLine", {0.12f, 0.16f, 0.32f, 1});
    s.decoration = Mat("Pine", {0.12f, 0.36f, 0.24f, 1});
    return s;
}

std::shared_ptr<engine::Material> Palette::FrozenLake() { return Mat("FrozenLake", {0.2f, 0.33f, 0.52f, 1}); }

std::shared_ptr<const engine::AudioClip> Palette::Sound(const std::string& name, float seconds) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{name, seconds});
}

} // namespace content
