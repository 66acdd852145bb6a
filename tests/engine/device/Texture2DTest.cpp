// Textures: resizes by pixel centres, the same result on any number of threads, and JPEG bytes.
#include <gtest/gtest.h>

#include "engine/device/Texture2D.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

// Red grows to the right, green upwards, blue only in the top-right corner.
Texture2D Corners() {
    // The value 160 keeps the expected mixes whole: a quarter is 40, three quarters 120, and the
    // products of two such weights give 10, 30 and 90. Row 0 is the bottom row.
    Texture2D t(2, 2);
    t.SetPixel32(0, 0, {0, 0, 0, 255});
    t.SetPixel32(1, 0, {160, 0, 0, 255});
    t.SetPixel32(0, 1, {0, 160, 0, 255});
    t.SetPixel32(1, 1, {160, 160, 160, 255});
    return t;
}

// A busy picture: every pixel differs from its neighbours.
Texture2D Noise(int w, int h) {
    Texture2D t(w, h);
    // A fixed seed gives the same picture on every call, and unsigned arithmetic wraps round by
    // definition.
    uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            // The four bytes of one number fill the four channels, so alpha varies as well. The
            // explicit casts keep the low eight bits and avoid a narrowing error inside the
            // braces.
            t.SetPixel32(x, y, {uint8_t(s >> 24), uint8_t(s >> 16), uint8_t(s >> 8), uint8_t(s)});
        }
    return t;
}

} // namespace

TEST(Textures, ABilinearResizeOfTwoByTwoToFourByFourKeepsTheCornersAndMixesInside) {
    Texture2D t = Corners();
    // A target centre maps back as (x + 0.5) * 2 / 4 - 0.5. For x = 1 that is 0.25, so the pixel
    // takes a quarter of the right column: 160 / 4 = 40.
    t.ResizeBilinear(4, 4);
    ASSERT_EQ(t.Width(), 4);
    ASSERT_EQ(t.Height(), 4);
    // Sampled at source x = -0.25 (clamped), 0.25, 0.75, 1.25 (clamped); the same for y.
    const int redOrGreen[4] = {0, 40, 120, 160};
    // Blue comes from one corner, so its weight is the product of both directions: at x = 2, y = 2
    // it is 160 * 0.75 * 0.75 = 90.
    const int blue[4][4] = {
        {0, 0, 0, 0},        // row 0 (bottom)
        {0, 10, 30, 40},
        {0, 30, 90, 120},
        {0, 40, 120, 160},   // row 3 (top)
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const Color32 p = t.GetPixel32(x, y);
            EXPECT_EQ(p.r, redOrGreen[x]);
            EXPECT_EQ(p.g, redOrGreen[y]);
            EXPECT_EQ(p.b, blue[y][x]);
            EXPECT_EQ(p.a, 255);
        }
}

TEST(Textures, APointResizeCopiesTheNearestPixelByCentre) {
    Texture2D up = Corners();
    up.ResizePoint(4, 4);
    // Doubling the size turns each source pixel into a block of two by two, which the whole-number
    // division by 2 finds again.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(up.GetPixel32(x, y), Corners().GetPixel32(x / 2, y / 2));

    // Three columns into two: the target centres 0.75 and 2.25 fall in columns 0 and 2.
    Texture2D down(3, 1);
    for (int x = 0; x < 3; ++x) down.SetPixel32(x, 0, {uint8_t(x * 100), 0, 0, 255});
    down.ResizePoint(2, 1);
    EXPECT_EQ(down.GetPixel32(0, 0).r, 0);
    // The middle column, with red 100, is not sampled at all.
    EXPECT_EQ(down.GetPixel32(1, 0).r, 200);
}

TEST(Textures, AResizeSplitOverThreadsEqualsTheSingleThreadResult) {
    const Texture2D source = Noise(301, 257);
    for (const bool bilinear : {true, false}) {
        // One target enlarges the picture and the other shrinks it. Neither 480 nor 131 rows
        // divide evenly by 7, so the split has to deal with a remainder.
        for (const glm::ivec2 target : {glm::ivec2{640, 480}, glm::ivec2{97, 131}}) {
            SCOPED_TRACE(testing::Message() << (bilinear ? "bilinear " : "point ") << target.x << "x" << target.y);
            // Resizing changes the texture in place, so each variant starts from its own copy.
            Texture2D single = source, split = source, automatic = source;
            if (bilinear) {
                single.ResizeBilinear(target.x, target.y, 1);
                split.ResizeBilinear(target.x, target.y, 7);
                // Without a third argument the number of workers is left to the function; the
                // pixels must not depend on it.
                automatic.ResizeBilinear(target.x, target.y);
            } else {
                single.ResizePoint(target.x, target.y, 1);
                split.ResizePoint(target.x, target.y, 7);
                automatic.ResizePoint(target.x, target.y);
            }
            EXPECT_EQ(split.GetPixels32(), single.GetPixels32());
            EXPECT_EQ(automatic.GetPixels32(), single.GetPixels32());
        }
    }
}

TEST(Textures, MoreWorkersThanRowsStillFillsEveryRow) {
    Texture2D t = Corners();
    Texture2D reference = Corners();
    // There are 64 workers for 3 rows, so most of them can have no row of their own.
    t.ResizeBilinear(5, 3, 64);
    reference.ResizeBilinear(5, 3, 1);
    EXPECT_EQ(t.GetPixels32(), reference.GetPixels32());
}

TEST(Textures, PixelReadsClampToTheEdgeWritesOutsideAreIgnoredAndColoursConvert) {
    Texture2D t = Corners();
    // Each coordinate is clamped by itself: x = -5 becomes 0 and y = 9 becomes 1.
    EXPECT_EQ(t.GetPixel32(-5, 9), t.GetPixel32(0, 1));
    // The width is 2, so x = 2 is the first column outside.
    t.SetPixel32(2, 0, {1, 2, 3, 4});
    EXPECT_EQ(t.GetPixels32(), Corners().GetPixels32());

    t.SetPixel(0, 0, {1.f, 0.5f, -1.f, 2.f});
    // Channels are clamped to 0..1 and then rounded: 0.5 * 255 = 127.5 becomes 128, -1 becomes 0
    // and 2 becomes 255.
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(255, 128, 0, 255));
    EXPECT_FLOAT_EQ(t.GetPixel(1, 0).r, 160.f / 255.f);
}

TEST(Textures, SetPixelsOfTheWrongLengthIsRefusedWithAnErrorLine) {
    auto log = std::make_shared<MemorySink>();
    // The log is shared by the whole process, so the sink and the stderr switch are put back
    // before the checks.
    Log::SetStderrEnabled(false);
    Log::AddSink(log);
    Texture2D t = Corners();
    // Three colours for four pixels: the call must leave the texture untouched instead of filling
    // part of it.
    t.SetPixels(std::vector<glm::vec4>(3, glm::vec4(1.f)));
    Log::RemoveSink(log);
    Log::SetStderrEnabled(true);
    EXPECT_EQ(t.GetPixels32(), Corners().GetPixels32());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "SetPixels"));
}

TEST(Textures, ApplyMarksTheCurrentPixelsAsUploaded) {
    Texture2D t(4, 4);
    t.Apply();
    EXPECT_FALSE(t.HasUnappliedChanges());
    t.ResizeBilinear(8, 8);
    EXPECT_TRUE(t.HasUnappliedChanges());
    t.Apply();
    // Two rounds of new pixels and Apply have gone by, so the number reads 2.
    EXPECT_EQ(t.AppliedRevision(), 2u);
}

TEST(Textures, AJpegStartsAndEndsWithTheJpegMarkers) {
    for (const int quality : {1, 75, 100, 500}) {
        SCOPED_TRACE(quality);
        // 33 by 17 is no multiple of JPEG's blocks of 8 by 8, so the edges need partly filled
        // blocks.
        const std::vector<uint8_t> jpg = Noise(33, 17).EncodeToJPG(quality);
        // Stops the test here if the data is too short for the indexing below.
        ASSERT_GE(jpg.size(), 4u);
        EXPECT_EQ(jpg[0], 0xFF);
        EXPECT_EQ(jpg[1], 0xD8);
        EXPECT_EQ(jpg[jpg.size() - 2], 0xFF);
        EXPECT_EQ(jpg.back(), 0xD9);
    }
    EXPECT_TRUE(Texture2D().EncodeToJPG().empty());
}
