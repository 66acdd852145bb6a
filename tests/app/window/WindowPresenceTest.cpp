// The window counts as away — a phone's app in the background — while it is minimised or hidden,
// and is back only once neither holds; the focus alone changes nothing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "app/window/WindowPresence.h"

using desktop::WindowPresence;

TEST(WindowPresence, AWindowIsAwayUntilEveryReasonForItHasGone) {
    WindowPresence presence;
    EXPECT_FALSE(presence.Hear(SDL_WINDOWEVENT_FOCUS_LOST)) << "an unfocused window is still watched";
    EXPECT_FALSE(presence.Away());
    EXPECT_TRUE(presence.Hear(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_FALSE(presence.Hear(SDL_WINDOWEVENT_HIDDEN)) << "away already";
    EXPECT_FALSE(presence.Hear(SDL_WINDOWEVENT_RESTORED)) << "restored but still hidden";
    EXPECT_TRUE(presence.Away());
    EXPECT_TRUE(presence.Hear(SDL_WINDOWEVENT_SHOWN));
    EXPECT_FALSE(presence.Hear(SDL_WINDOWEVENT_MOVED));
    EXPECT_FALSE(presence.Away());
}
