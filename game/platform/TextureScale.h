// TextureScale: resizes a texture in place, bilinear or nearest-point, over the engine's resize.
#pragma once

#include "engine/device/Texture2D.h"

namespace game {

// Rows may be shared among worker threads; every call returns with the texture rewritten and applied.
class TextureScale {
public:
    static void Bilinear(engine::Texture2D& tex, int newWidth, int newHeight);
    static void Point(engine::Texture2D& tex, int newWidth, int newHeight);
    static void ThreadedScale(engine::Texture2D& tex, int newWidth, int newHeight, bool useBilinear);
};

} // namespace game
