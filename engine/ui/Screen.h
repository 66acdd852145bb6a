// Screen: the size of the window or display the game is drawn on, as the host reports it.
#pragma once

namespace engine {

class Screen {
public:
    // Size (pixels)
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] bool IsPortrait() const { return height > width; }
    void SetSize(int newWidth, int newHeight);   // ignored unless both are positive

private:
    int width = 540;    // pixels
    int height = 960;   // pixels
};

} // namespace engine
