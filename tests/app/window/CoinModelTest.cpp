// CoinModel: a track coin turns its face to a camera looking down on the track as it spins.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/window/CoinModel.h"

using namespace desktop;

TEST(CoinModel, SpinsWithItsFaceAlwaysShowingFromAboveInTheCoinsOwnGold) {
    const engine::Color gold{1.f, 0.8f, 0.1f, 1.f};
    glm::vec3 firstAxis{0.f};
    for (double t = 0.0; t < 3.0; t += 0.25) {
        const auto parts = CoinModel::Posed(t, gold);
        // The rim's cylinder axis is the face's normal: it keeps pointing well up, whatever the turn.
        const glm::vec3 axis = glm::normalize(glm::vec3(parts[0].local[1]));
        EXPECT_GT(std::abs(axis.y), 0.5f) << "at " << t << " s the coin shows its rim to a camera above";
        if (t == 0.0) {
            firstAxis = axis;
        } else if (t == 0.5) {
            EXPECT_LT(glm::dot(axis, firstAxis), 0.99f) << "the coin does not spin";
        }
        for (const CoinPart& part : parts) EXPECT_GT(part.color.r, part.color.b) << "a coin part lost its gold";
    }
    EXPECT_EQ(CoinModel::Posed(1.0, gold)[2].color.g, gold.g) << "the face wears the material's own colour";
}
