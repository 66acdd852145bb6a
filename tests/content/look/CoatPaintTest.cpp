// CoatPaint: a coat's mane and cloth come from its material, or from its coat so that they show on it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "content/look/CoatPaint.h"
#include "engine/render/Material.h"

namespace {

float Apart(engine::Color a, engine::Color b) { return glm::distance(glm::vec3(a.r, a.g, a.b), glm::vec3(b.r, b.g, b.b)); }

} // namespace

TEST(CoatPaint, AnUnmarkedCoatGetsAManeAndClothThatStandOutFromIt) {
    // The five opponent bodies, from black to white.
    const engine::Color bodies[] = {{0.1f, 0.1f, 0.12f, 1}, {0.95f, 0.95f, 0.92f, 1}, {0.45f, 0.3f, 0.2f, 1},
                                    {0.6f, 0.6f, 0.62f, 1}, {0.85f, 0.7f, 0.45f, 1}};
    for (const engine::Color body : bodies) {
        const content::CoatPaint p = content::CoatPaint::Of(engine::Material{"Rival", body});
        EXPECT_EQ(p.coat, body);
        EXPECT_GT(Apart(p.mane, body), 0.2f) << body.r;
        EXPECT_GT(Apart(p.cloth, body), 0.3f) << body.r;
        EXPECT_FALSE(p.blaze || p.socks || p.spots);
    }
}
