// SceneView: a horse is drawn in the colours of its skin's one material, and its rag doll falls
// in the same colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app/window/HorseModel.h"
#include "app/window/SceneView.h"
#include "content/horses/HorseBuilder.h"
#include "content/horses/HorseClips.h"
#include "content/look/CoatPaint.h"
#include "content/look/Palette.h"
#include "engine/anim/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

namespace {

class SceneViewTest : public testing_support::EngineFixture {
protected:
    // A horse (or a rag doll) of that model in that material, alone in the scene.
    engine::SkinnedMeshRenderer& Place(std::string_view model, std::shared_ptr<engine::Material> skin) {
        engine::SceneObject& root = GetEngine().CreateObject("Root");
        content::AddHorseStates(root.AddComponent<engine::Animator>());
        auto& mesh = root.CreateChild("Horse").AddComponent<engine::SkinnedMeshRenderer>();
        mesh.SetModel(std::string(model));
        mesh.SetMaterials({skin, skin});
        mesh.SetSize(content::kHorseSize);
        Frame();
        return mesh;
    }
    std::vector<engine::Color> Drawn() {
        desktop::SceneView view;
        view.Gather(GetEngine(), 0.5625f);
        std::vector<engine::Color> colours;
        for (const auto& item : view.items) colours.push_back(item.color);
        return colours;
    }
    static bool Holds(const std::vector<engine::Color>& colours, engine::Color c) {
        return std::find(colours.begin(), colours.end(), c) != colours.end();
    }
};

} // namespace

TEST_F(SceneViewTest, AHorseWearsItsSkinsCoatManeMarkingsAndClothAndItsRagDollTheSame) {
    const auto skin = content::Palette::SkinMaterials()[3];   // a skin with a blaze and socks
    const content::CoatPaint paint = content::CoatPaint::Of(*skin);
    ASSERT_TRUE(paint.blaze && paint.socks);
    engine::SkinnedMeshRenderer& mesh = Place(content::kHorseModel, skin);
    const std::vector<engine::Color> horse = Drawn();
    for (const engine::Color c : {paint.coat, paint.mane, paint.cloth, paint.trim, *paint.blaze, *paint.socks})
        EXPECT_TRUE(Holds(horse, c)) << c.r << "," << c.g << "," << c.b;

    mesh.SetModel(std::string(content::kRagDollModel));
    const std::vector<engine::Color> doll = Drawn();
    EXPECT_EQ(doll.size(), horse.size());
    for (const engine::Color c : horse) EXPECT_TRUE(Holds(doll, c));
}

TEST_F(SceneViewTest, AnOpponentsPlainCoatHasNoMarkingsButAManeAndClothOfItsOwn) {
    auto coat = content::Palette::RivalCoat();
    coat->color = content::Palette::OpponentColors()[0];   // set as the race starts
    Place(content::kHorseModel, coat);
    const content::CoatPaint paint = content::CoatPaint::Of(*coat);
    const std::vector<engine::Color> drawn = Drawn();
    EXPECT_TRUE(Holds(drawn, paint.mane));
    EXPECT_TRUE(Holds(drawn, paint.cloth));
    EXPECT_LT(drawn.size(), static_cast<size_t>(desktop::kHorsePartCount));   // no blaze, no dapples
}

TEST_F(SceneViewTest, TheAnimatorsStateDecidesThePoseStandingGallopingOrJumping) {
    const auto skin = content::Palette::SkinMaterials()[0];
    engine::SkinnedMeshRenderer& mesh = Place(content::kHorseModel, skin);
    auto& animator = *mesh.GetObject().Parent()->GetComponent<engine::Animator>();
    const engine::Color hoof = *desktop::HorseModel::Shades(content::CoatPaint::Of(*skin))[static_cast<size_t>(desktop::HorseShade::Hoof)];
    // The lowest and the highest hoof, above the horse's floor (its box stands on y = -0.5).
    auto hooves = [&](std::string_view state, float normalizedTime) {
        animator.Play(state, normalizedTime);
        desktop::SceneView view;
        view.Gather(GetEngine(), 0.5625f);
        float low = 1e9f, high = -1e9f;
        for (const auto& item : view.items)
            if (item.color == hoof) low = std::min(low, item.model[3].y + 0.5f), high = std::max(high, item.model[3].y + 0.5f);
        return std::pair{low, high};
    };
    const auto [standingLow, standingHigh] = hooves("Idle", 0.f);
    EXPECT_LT(standingHigh - standingLow, 0.03f);   // all four down
    float stride = 0.f;
    for (const float t : {0.1f, 0.35f, 0.6f, 0.85f}) {
        const auto [low, high] = hooves("Sprint", t);
        stride = std::max(stride, high - low);
    }
    EXPECT_GT(stride, 0.08f);   // some hooves up, some down
    EXPECT_GT(hooves("Jump", 0.5f).first, standingLow + 0.1f);   // every leg folded up
}
