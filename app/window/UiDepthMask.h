// UiDepthMask: marks in the depth buffer, before the 3D pass shades anything, where the UI's
// opaque shapes will paint over the picture, so that software GL shades no scene pixel the UI
// hides anyway (the menu's buttons and banner, a store's or a board's panels).
#pragma once

#include <string>
#include <vector>

#include "app/window/GlProgram.h"
#include "app/window/UiLayers.h"

namespace desktop {

class UiDepthMask {
public:
    UiDepthMask() = default;
    ~UiDepthMask();
    UiDepthMask(const UiDepthMask&) = delete;
    UiDepthMask& operator=(const UiDepthMask&) = delete;

    // Life: needs the GL context current; Load reports a shader fault in error.
    bool Load(std::string& error);
    void Unload();

    // Drawing, in a viewport of the given size with the depth buffer cleared: the rectangles at the
    // nearest depth, the colours untouched.
    void Mark(const std::vector<UiCover>& covers, int width, int height);

private:
    GlProgram program;
    unsigned vao = 0, vbo = 0;
    std::vector<float> corners;   // this frame's triangles, x and y in clip space
};

} // namespace desktop
