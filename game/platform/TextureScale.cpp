/*
 * Both filters funnel into ThreadedScale, which picks the engine's resize by a flag and then
 * applies the texture once, whichever branch ran.
 */
#include "game/platform/TextureScale.h"

namespace game {

void TextureScale::Bilinear(engine::Texture2D& tex, int newWidth, int newHeight) {
    ThreadedScale(tex, newWidth, newHeight, true);
}

void TextureScale::Point(engine::Texture2D& tex, int newWidth, int newHeight) {
    ThreadedScale(tex, newWidth, newHeight, false);
}

void TextureScale::ThreadedScale(engine::Texture2D& tex, int newWidth, int newHeight, bool useBilinear) {
    if (useBilinear) tex.ResizeBilinear(newWidth, newHeight);
    else tex.ResizePoint(newWidth, newHeight);
    tex.Apply();
}

} // namespace game
