/*
 * Stores the picture as bytes and converts to and from float channels at the edges of the
 * interface. Writes that take effect mark the picture as changed, and Apply clears that mark and
 * raises the revision.
 */
#include "engine/device/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    // Clamps before scaling so the result fits a byte, and rounds to nearest: 0.5 becomes 127.5,
    // then 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

} // namespace

// Width and height are declared before pixels, so they are already raised to 1 when the pixel
// count is computed: (0, 5) gives five pixels.
Texture2D::Texture2D(int w, int h)
    : width(std::max(w, 1)), height(std::max(h, 1)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0)), changed(true) {}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // A default-constructed texture has width 0, and clamping to 0..-1 below would be undefined.
    if (pixels.empty()) return Color32(0);
    return pixels[IndexOf(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1))];
}

glm::vec4 Texture2D::GetPixel(int x, int y) const { return glm::vec4(GetPixel32(x, y)) / 255.f; }

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (!Inside(x, y)) return;
    pixels[IndexOf(x, y)] = color;
    changed = true;
}

void Texture2D::SetPixel(int x, int y, const glm::vec4& c) {
    SetPixel32(x, y, Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)));
}

std::vector<glm::vec4> Texture2D::GetPixels() const {
    std::vector<glm::vec4> out;
    out.reserve(pixels.size());
    for (const Color32& p : pixels) out.push_back(glm::vec4(p) / 255.f);
    return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& values) {
    if (values.size() != pixels.size()) {
        Log::Error("Texture2D.SetPixels32: " + std::to_string(values.size()) + " pixels for a " +
                   std::to_string(width) + "x" + std::to_string(height) + " texture");
        return;
    }
    pixels = values;
    changed = true;
}

void Texture2D::SetPixels(const std::vector<glm::vec4>& values) {
    // The length is checked before any pixel is written, so a refused list leaves the picture and
    // its changed mark alone.
    if (values.size() != pixels.size()) {
        Log::Error("Texture2D.SetPixels: " + std::to_string(values.size()) + " pixels for a " +
                   std::to_string(width) + "x" + std::to_string(height) + " texture");
        return;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        const glm::vec4& c = values[i];
        pixels[i] = Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    }
    changed = true;
}

void Texture2D::Apply() {
    ++appliedRevision;
    changed = false;
}

} // namespace engine
