// Palette: every skin wears its own coat, told apart from every other and from the plain horse.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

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
