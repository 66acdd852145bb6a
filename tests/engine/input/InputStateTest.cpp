// Input: the first pointer's edges are latched per frame, so no tap is lost between frames.
#include <gtest/gtest.h>

#include "engine/input/InputState.h"

using namespace engine;

// Feeds pointer and key events to the input state and reads them back frame by frame. Events may
// arrive at any time between frames; BeginFrame turns what has gathered into the state that the
// queries report until the next BeginFrame. A test therefore has to call it after an event and
// before looking.
TEST(InputState, PressHoldAndReleaseEachShowForOneFrame) {
    InputState in;
    in.PointerDown({10, 20});
    in.BeginFrame();
    EXPECT_TRUE(in.PointerPressedThisFrame());
    EXPECT_TRUE(in.PointerHeld());
    in.BeginFrame();
    EXPECT_FALSE(in.PointerPressedThisFrame());
    EXPECT_TRUE(in.PointerHeld());
    in.PointerUp({10, 20});
    in.BeginFrame();
    EXPECT_TRUE(in.PointerReleasedThisFrame());
    EXPECT_FALSE(in.PointerHeld());
    in.BeginFrame();
    EXPECT_FALSE(in.PointerReleasedThisFrame());
}

TEST(InputState, ATapBetweenTwoFramesIsStillSeen) {
    InputState in;
    in.PointerDown({1, 1});
    in.PointerUp({1, 1});
    // Both edges fall into this one frame, although the pointer is already up.
    in.BeginFrame();
    EXPECT_TRUE(in.PointerPressedThisFrame());
    EXPECT_TRUE(in.PointerReleasedThisFrame());
    EXPECT_TRUE(in.PointerHeld());   // held for the frame that saw the tap
    in.BeginFrame();
    EXPECT_FALSE(in.PointerHeld());
}

TEST(InputState, KeysArePressedForOneFrame) {
    InputState in;
    in.KeyPressed(Key::Escape);
    in.BeginFrame();
    EXPECT_TRUE(in.KeyPressedThisFrame(Key::Escape));
    EXPECT_FALSE(in.KeyPressedThisFrame(Key::Home));
    in.BeginFrame();
    EXPECT_FALSE(in.KeyPressedThisFrame(Key::Escape));
}
