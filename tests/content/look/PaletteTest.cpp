// Palette: every skin wears its own coat, told apart from every other and from the plain horse.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <set>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "content/look/CoatPaint.h"
#include "content/look/Palette.h"

TEST(Palette, EverySkinLooksUnlikeEveryOtherAndUnlikeThePlainHorse) {
    constexpr float kApart = 0.15f;   // RGB distance two coats keep at least
    const auto skins = content::Palette::SkinMaterials();
    ASSERT_EQ(static_cast<int>(skins.size()), content::kSkinCount);
    std::vector<glm::vec3> coats;
    for (const auto& s : skins) coats.emplace_back(s->color.r, s->color.g, s->color.b);
    const auto own = content::Palette::OwnLook()->color;
    coats.emplace_back(own.r, own.g, own.b);
    for (size_t i = 0; i < coats.size(); ++i)
        for (size_t j = i + 1; j < coats.size(); ++j)
            EXPECT_GE(glm::distance(coats[i], coats[j]), kApart) << "coat " << i << " and coat " << j;
    const auto icons = content::Palette::SkinIcons();
    for (size_t i = 0; i < skins.size(); ++i) EXPECT_EQ(icons[i + 1]->color.r, skins[i]->color.r);   // the store shows the race's coat
}

// Two opponents in black and grey, or one in a bay beside the chestnut player, read as one horse
// at a glance; the board shows each in the coat it raced in.
TEST(Palette, EveryOpponentsCoatIsFarFromTheOthersAndFromThePlayersAndTheBoardShowsIt) {
    constexpr float kApart = 0.3f;   // RGB distance two coats keep at least
    const auto colors = content::Palette::OpponentColors();
    ASSERT_EQ(colors.size(), 5u);   // the race draws one of five for each opponent
    std::vector<glm::vec3> coats;
    for (const auto& c : colors) coats.emplace_back(c.r, c.g, c.b);
    const auto own = content::Palette::OwnLook()->color;
    coats.emplace_back(own.r, own.g, own.b);
    for (size_t i = 0; i < coats.size(); ++i)
        for (size_t j = i + 1; j < coats.size(); ++j)
            EXPECT_GE(glm::distance(coats[i], coats[j]), kApart) << "coat " << i << " and coat " << j << " (the last is the player's)";
    const auto icons = content::Palette::OpponentIcons();
    ASSERT_EQ(icons.size(), colors.size());
    for (size_t i = 0; i < colors.size(); ++i) EXPECT_EQ(icons[i]->color, colors[i]) << icons[i]->name;
}

namespace {

float Brightness(const engine::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

} // namespace

// Pale on white vanishes (a yellow bale, a pale floe, a white finish line on snow): what must be
// seen on a winter course is told apart from the snow by brightness, not by hue alone.
TEST(Palette, WinterPiecesStandOutFromTheSnowAndTheLakeBeyondIsDark) {
    constexpr float kSeen = 0.25f;     // brightness a piece keeps away from the snow
    constexpr float kCorner = 0.15f;   // the ice of a corner: plainly ice, still snow-like
    const content::CourseSurfaces w = content::Palette::Winter();
    const float snow = Brightness(w.ground->color);
    const std::pair<const char*, const std::shared_ptr<engine::Material>*> seen[] = {
        {"hurdle", &w.hurdle}, {"door", &w.door}, {"platform", &w.platform}, {"mover", &w.mover},
        {"jump pad", &w.pad},  {"stop", &w.stop}, {"finish", &w.finish},     {"decoration", &w.decoration}};
    for (const auto& [what, material] : seen)
        EXPECT_GE(std::abs(snow - Brightness((*material)->color)), kSeen) << what << " (" << (*material)->name << ")";
    EXPECT_GE(snow - Brightness(w.corner->color), kCorner);
    EXPECT_GE(snow - Brightness(content::Palette::FrozenLake()->color), 0.5f);
}

TEST(Palette, EverySkinCarriesItsManeClothAndMarkingsAndNoTwoAreDressedAlike) {
    using content::CoatPaint;
    auto rgb = [](engine::Color c) { return glm::vec3(c.r, c.g, c.b); };
    auto key = [&](const std::optional<engine::Color>& c) { return c ? rgb(*c) : glm::vec3(-1.f); };
    auto vecLess = [](glm::vec3 a, glm::vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
    auto less = [&](const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), vecLess);
    };
    std::set<std::vector<glm::vec3>, decltype(less)> looks(less);
    int blazes = 0, socks = 0, dapples = 0;
    for (const auto& skin : content::Palette::SkinMaterials()) {
        ASSERT_NE(skin->Slot(content::coat::kMane), nullptr) << skin->name;
        ASSERT_NE(skin->Slot(content::coat::kCloth), nullptr) << skin->name;
        const CoatPaint p = CoatPaint::Of(*skin);
        EXPECT_GE(glm::distance(rgb(p.mane), rgb(p.coat)), 0.3f) << skin->name << "'s mane is lost on its coat";
        EXPECT_GE(glm::distance(rgb(p.cloth), rgb(p.coat)), 0.3f) << skin->name << "'s cloth is lost on its coat";
        blazes += p.blaze.has_value(), socks += p.socks.has_value(), dapples += p.spots.has_value();
        EXPECT_TRUE(looks.insert({rgb(p.coat), rgb(p.mane), rgb(p.cloth), rgb(p.trim), key(p.blaze), key(p.socks), key(p.spots)}).second)
            << skin->name;
    }
    EXPECT_GE(blazes, 5);
    EXPECT_GE(socks, 5);
    EXPECT_GE(dapples, 5);
    // The opponents' coat is plain: its body colour alone decides its look.
    EXPECT_TRUE(content::Palette::RivalCoat()->slots.empty());
}

// A danger learnt on one course is known on the next: hurdles, doors, movers and jump pads wear
// the same colours in summer and in winter.
TEST(Palette, DangersLookTheSameOnEveryCourse) {
    const content::CourseSurfaces summer = content::Palette::Summer(), winter = content::Palette::Winter();
    const std::pair<const char*, std::shared_ptr<engine::Material> content::CourseSurfaces::*> dangers[] = {
        {"hurdle", &content::CourseSurfaces::hurdle},
        {"door", &content::CourseSurfaces::door},
        {"mover", &content::CourseSurfaces::mover},
        {"jump pad", &content::CourseSurfaces::pad}};
    for (const auto& [what, surface] : dangers) EXPECT_EQ((summer.*surface)->color, (winter.*surface)->color) << what;
}
