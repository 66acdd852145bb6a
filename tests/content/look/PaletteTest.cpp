// Palette: every skin wears its own coat, told apart from every other and from the plain horse.
#include <gtest/gtest.h>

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
