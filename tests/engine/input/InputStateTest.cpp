// Input: the first pointer's edges are latched per frame, so no tap is lost between frames.
#include <gtest/gtest.h>

#include "engine/input/InputState.h"

using namespace engine;

// Feeds pointer and key events to an InputState and reads back what one frame sees of them. Events
// are gathered as they come and show only after the next BeginFrame, which also drops the edges of
// the frame before; the held state lasts until a release. SetHeld puts a cover between the events
// and the game: while it is on, the game sees the pointer lifted and nothing new. No engine is
// needed, and the order of events, SetHeld and BeginFrame within a test is what is being tested.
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
    in.BeginFrame();
    // Both edges fell between the same two frames, so one frame reports press and release together
    // instead of letting the later event cancel the earlier.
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

TEST(InputState, AHoldLiftsTheGamesPointerOnceAndKeepsWhatComesDuringItFromTheGame) {
    InputState in;
    in.PointerDown({1, 1});
    in.BeginFrame();
    // The game has already seen the press, so it is owed a release: the next frame reports one
    // although no PointerUp was fed.
    in.SetHeld(true);
    in.BeginFrame();
    EXPECT_TRUE(in.PointerReleasedThisFrame()) << "the horse stops as the cover comes";
    EXPECT_FALSE(in.PointerHeld());
    // The game was given its release already, so the real one must not show as a second.
    in.PointerUp({1, 1});
    in.PointerDown({2, 2});
    in.KeyPressed(Key::Escape);
    in.BeginFrame();
    EXPECT_FALSE(in.PointerPressedThisFrame());
    EXPECT_FALSE(in.PointerReleasedThisFrame());
    EXPECT_FALSE(in.PointerHeld());
    EXPECT_FALSE(in.KeyPressedThisFrame(Key::Escape));

    // The release that ends the hold (a close button's click) is the cover's too.
    in.PointerUp({2, 2});
    // The hold ends after the PointerUp but before the next frame, so that release must be dropped
    // as it arrives or as the hold ends, not left waiting for BeginFrame.
    in.SetHeld(false);
    in.BeginFrame();
    EXPECT_FALSE(in.PointerReleasedThisFrame());
    in.PointerDown({3, 3});
    in.BeginFrame();
    EXPECT_TRUE(in.PointerPressedThisFrame());
    EXPECT_TRUE(in.PointerHeld());
}

TEST(InputState, APointerThatWentDownUnderACoverIsNotTheGamesWhenTheCoverGoes) {
    InputState in;
    in.SetHeld(true);
    in.PointerDown({1, 1});
    in.SetHeld(false);
    in.BeginFrame();
    EXPECT_FALSE(in.PointerPressedThisFrame());
    EXPECT_FALSE(in.PointerHeld());
    // The matching release comes after the cover has gone, yet it belongs to a press the game was
    // not shown and is dropped with it.
    in.PointerUp({1, 1});
    in.BeginFrame();
    EXPECT_FALSE(in.PointerReleasedThisFrame());

    // A tap fed just before the hold begins never reaches the game either.
    in.PointerDown({1, 1});
    // No frame passes between the two calls, so beginning a hold must by itself discard a press
    // still waiting.
    in.SetHeld(true);
    in.SetHeld(false);
    in.BeginFrame();
    EXPECT_FALSE(in.PointerPressedThisFrame());
    EXPECT_FALSE(in.PointerHeld());
}
