// BackKey: Escape in the window, as a phone's back key works in a game — it resumes a paused
// race, else closes the panel on top, else pauses a running race. On Android the back key is
// the SDK's exit, which the game handles itself; only the desktop host comes here.
#pragma once

namespace engine {
class Engine;
}

namespace desktop {

class UiView;

enum class BackAction { None, Resumed, Closed, Paused };

// Acts through the game's own operations and buttons; view is what the window last showed,
// so "the panel on top" is the one the player sees. Call between frames.
BackAction PressBackKey(engine::Engine& engine, const UiView& view);

} // namespace desktop
