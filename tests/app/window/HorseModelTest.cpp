// HorseModel: the drawn horse stands, gallops and jumps in clearly different shapes, stays in
// its collider whatever it does, and wears every colour its skin's material carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/vec4.hpp>

#include "app/window/HorseModel.h"
#include "content/look/CoatPaint.h"
#include "engine/render/Material.h"

using namespace desktop;

namespace {

// The centres of the parts of one shade, in the unit box, in build order.
std::vector<glm::vec3> Centres(HorsePose pose, float phase, HorseShade shade) {
    std::vector<glm::vec3> found;
    for (const HorsePart& part : HorseModel::Posed(pose, phase))
        if (part.shade == shade) found.emplace_back(part.local[3]);
    return found;
}

float LowestPoint(const std::array<HorsePart, kHorsePartCount>& parts) {
    float lowest = 1e9f;
    for (const HorsePart& part : parts)
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec4 p = part.local * glm::vec4(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f, 1.f);
            lowest = std::min(lowest, p.y);
        }
    return lowest;
}

constexpr float kGround = -0.5f;   // the collider's floor, in the unit box

} // namespace

TEST(HorseModel, AStandingHorseHasAllFourHoovesOnTheGroundAndBreathes) {
    EXPECT_NEAR(LowestPoint(HorseModel::Posed(HorsePose::Idle, 0.f)), kGround, 0.01f);
    for (const glm::vec3& hoof : Centres(HorsePose::Idle, 0.f, HorseShade::Hoof)) EXPECT_LT(hoof.y, kGround + 0.06f);
    // Still, but not frozen: the body rises and falls and the head nods over a breath.
    const HorseRig in = HorseModel::Rig(HorsePose::Idle, 0.25f), out = HorseModel::Rig(HorsePose::Idle, 0.75f);
    EXPECT_GT(in.lift, out.lift);
    EXPECT_NE(in.head, out.head);
    for (size_t leg = 0; leg < 4; ++leg) EXPECT_LT(std::abs(in.upper[leg]), 5.f) << "leg " << leg;
}

TEST(HorseModel, AGallopCyclesEveryLegWithItsKneeFoldingAndRocksTheBody) {
    float low[4] = {1e9f, 1e9f, 1e9f, 1e9f}, high[4] = {-1e9f, -1e9f, -1e9f, -1e9f}, fold[4] = {};
    float lift[2] = {1e9f, -1e9f}, pitch[2] = {1e9f, -1e9f};
    std::vector<float> hoofHeight[4];
    for (int i = 0; i < 20; ++i) {
        const float phase = static_cast<float>(i) / 20.f;
        const HorseRig r = HorseModel::Rig(HorsePose::Gallop, phase);
        for (size_t leg = 0; leg < 4; ++leg) {
            low[leg] = std::min(low[leg], r.upper[leg]), high[leg] = std::max(high[leg], r.upper[leg]);
            fold[leg] = std::max(fold[leg], std::abs(r.lower[leg]));
        }
        lift[0] = std::min(lift[0], r.lift), lift[1] = std::max(lift[1], r.lift);
        pitch[0] = std::min(pitch[0], r.pitch), pitch[1] = std::max(pitch[1], r.pitch);
        const auto hooves = Centres(HorsePose::Gallop, phase, HorseShade::Hoof);
        for (size_t leg = 0; leg < 4; ++leg) hoofHeight[leg].push_back(hooves[leg].y);
    }
    for (size_t leg = 0; leg < 4; ++leg) {
        EXPECT_GT(high[leg] - low[leg], 40.f) << "leg " << leg << " hardly swings in a stride";
        EXPECT_GT(fold[leg], 30.f) << "leg " << leg << " never bends";
        const auto [ground, top] = std::minmax_element(hoofHeight[leg].begin(), hoofHeight[leg].end());
        EXPECT_GT(*top - *ground, 0.05f) << "hoof " << leg << " never leaves the ground";
    }
    // The forelegs and the hind legs are not in step, so the gallop is no trot.
    EXPECT_NE(HorseModel::Rig(HorsePose::Gallop, 0.1f).upper[0], HorseModel::Rig(HorsePose::Gallop, 0.1f).upper[2]);
    EXPECT_GT(lift[1] - lift[0], 0.01f);
    EXPECT_GT(pitch[1] - pitch[0], 5.f);
}

TEST(HorseModel, AJumpTucksTheLegsUnderAndPitchesNoseUpThenNoseDown) {
    const HorseRig top = HorseModel::Rig(HorsePose::Jump, 0.5f);
    EXPECT_GT(top.lower[0], 80.f);    // foreleg folded back
    EXPECT_LT(top.lower[2], -60.f);   // hind leg folded forward
    EXPECT_LT(HorseModel::Rig(HorsePose::Jump, 0.05f).pitch, 0.f);
    EXPECT_GT(HorseModel::Rig(HorsePose::Jump, 0.95f).pitch, 0.f);
    // Every hoof is drawn up well clear of where it stands.
    const auto standing = Centres(HorsePose::Idle, 0.f, HorseShade::Hoof), tucked = Centres(HorsePose::Jump, 0.5f, HorseShade::Hoof);
    for (size_t leg = 0; leg < 4; ++leg) EXPECT_GT(tucked[leg].y - standing[leg].y, 0.1f) << "hoof " << leg;
}

TEST(HorseModel, AtTheFinishAWinnerPawsTheAirAndALoserHangsItsHead) {
    float highestForeHoof = -1e9f;
    for (int i = 0; i < 10; ++i)
        for (const glm::vec3& hoof : Centres(HorsePose::Cheer, static_cast<float>(i) / 10.f, HorseShade::Hoof))
            highestForeHoof = std::max(highestForeHoof, hoof.y);
    EXPECT_GT(highestForeHoof, kGround + 0.1f);
    const auto skullOf = [](HorsePose pose) { return Centres(pose, 0.3f, HorseShade::Muzzle).front().y; };
    EXPECT_LT(skullOf(HorsePose::Sulk), skullOf(HorsePose::Idle) - 0.1f);
}

TEST(HorseModel, EveryPartStaysInsideTheColliderInEveryPoseAndMoment) {
    constexpr float kSlack = 0.06f;   // unit-box share a swinging tail or nose may reach past a side
    for (const HorsePose pose : {HorsePose::Idle, HorsePose::Gallop, HorsePose::Jump, HorsePose::Fallen, HorsePose::Cheer, HorsePose::Sulk})
        for (int i = 0; i <= 10; ++i) {
            const float phase = static_cast<float>(i) / 10.f;
            for (const HorsePart& part : HorseModel::Posed(pose, phase))
                for (int corner = 0; corner < 8; ++corner) {
                    const glm::vec4 p = part.local * glm::vec4(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                                              corner & 4 ? 0.5f : -0.5f, 1.f);
                    ASSERT_LE(std::abs(p.x), 0.5f + kSlack) << "pose " << static_cast<int>(pose) << " phase " << phase;
                    ASSERT_LE(std::abs(p.z), 0.5f + kSlack) << "pose " << static_cast<int>(pose) << " phase " << phase;
                    ASSERT_LE(p.y, 0.5f + kSlack) << "pose " << static_cast<int>(pose) << " phase " << phase;
                    ASSERT_GE(p.y, kGround - 0.01f) << "pose " << static_cast<int>(pose) << " phase " << phase;
                }
        }
}

TEST(HorseModel, PaintsEveryPartFromTheSkinsMaterialAndLeavesOutMarkingsItLacks) {
    engine::Material skin{"Skin", {0.2f, 0.4f, 0.8f, 1.f}};
    const engine::Color mane{0.9f, 0.9f, 0.1f, 1.f}, blaze{1.f, 1.f, 1.f, 1.f}, socks{0.95f, 0.9f, 0.85f, 1.f},
        spots{0.1f, 0.2f, 0.5f, 1.f}, cloth{0.7f, 0.1f, 0.6f, 1.f}, trim{1.f, 0.8f, 0.2f, 1.f};
    skin.SetSlot("Mane", mane), skin.SetSlot("Blaze", blaze), skin.SetSlot("Socks", socks);
    skin.SetSlot("Spots", spots), skin.SetSlot("Cloth", cloth), skin.SetSlot("Trim", trim);
    const auto shades = HorseModel::Shades(content::CoatPaint::Of(skin));
    auto shade = [&](const auto& s, HorseShade which) { return s[static_cast<size_t>(which)]; };
    EXPECT_EQ(shade(shades, HorseShade::Coat), skin.color);
    EXPECT_EQ(shade(shades, HorseShade::Mane), mane);
    EXPECT_EQ(shade(shades, HorseShade::Blaze), blaze);
    EXPECT_EQ(shade(shades, HorseShade::Sock), socks);
    EXPECT_EQ(shade(shades, HorseShade::Spot), spots);
    EXPECT_EQ(shade(shades, HorseShade::Cloth), cloth);
    EXPECT_EQ(shade(shades, HorseShade::Trim), trim);
    // Each of those is worn by some part of the horse.
    for (const HorseShade s : {HorseShade::Mane, HorseShade::Blaze, HorseShade::Sock, HorseShade::Spot, HorseShade::Cloth, HorseShade::Trim})
        EXPECT_FALSE(Centres(HorsePose::Idle, 0.f, s).empty()) << static_cast<int>(s);

    // A plain coat: no blaze nor dapples drawn, lower legs in the muzzle's shade, apart from the coat.
    const engine::Material plain{"Rival", {0.1f, 0.1f, 0.12f, 1.f}};
    const auto bare = HorseModel::Shades(content::CoatPaint::Of(plain));
    EXPECT_FALSE(shade(bare, HorseShade::Blaze).has_value());
    EXPECT_FALSE(shade(bare, HorseShade::Spot).has_value());
    EXPECT_NE(shade(bare, HorseShade::Muzzle), plain.color);
    EXPECT_EQ(shade(bare, HorseShade::Sock), shade(bare, HorseShade::Muzzle));
}
