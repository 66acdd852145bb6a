// Texture2D: an RGBA8 picture held in memory — screenshots, frames laid over them — with the
// resizes and the JPEG encoding the sharing code needs. Data only: the host uploads it.
//
// Row 0 is the bottom row, as a frame read back from the screen arrives.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>
#include <glm/gtc/type_precision.hpp>

namespace engine {

using Color32 = glm::u8vec4;   // red, green, blue, alpha; 0..255 each

class Texture2D {
public:
    static constexpr int kAutomaticWorkers = 0;   // the resize picks its own thread count

    Texture2D() = default;
    Texture2D(int width, int height);   // transparent black; a size below 1 is taken as 1

    // Size
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }

    // Pixels: reads outside the picture clamp to its edge; writes outside it do nothing.
    [[nodiscard]] Color32 GetPixel32(int x, int y) const;
    [[nodiscard]] glm::vec4 GetPixel(int x, int y) const;   // channels 0..1
    void SetPixel32(int x, int y, Color32 color);
    void SetPixel(int x, int y, const glm::vec4& color);    // channels clamped to 0..1
    // Row by row from the bottom; a list of the wrong length is refused with an error line.
    [[nodiscard]] const std::vector<Color32>& GetPixels32() const { return pixels; }
    [[nodiscard]] std::vector<glm::vec4> GetPixels() const;
    void SetPixels32(const std::vector<Color32>& values);
    void SetPixels(const std::vector<glm::vec4>& values);

    // Upload: Apply() marks the current pixels as what the host should show.
    void Apply();
    [[nodiscard]] uint64_t AppliedRevision() const { return appliedRevision; }   // grows with each Apply
    [[nodiscard]] bool HasUnappliedChanges() const { return changed; }

    // Resizing: in place, by pixel centres. Rows may be shared among worker threads, all of them
    // finished before the call returns; a small picture is done on the calling thread.
    void ResizeBilinear(int newWidth, int newHeight, int workers = kAutomaticWorkers);
    void ResizePoint(int newWidth, int newHeight, int workers = kAutomaticWorkers);

    // Encoding: a baseline JPEG (quality 1..100, clamped), top row first; empty on failure.
    [[nodiscard]] std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

private:
    [[nodiscard]] bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    [[nodiscard]] size_t IndexOf(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    }
    void Resize(int newWidth, int newHeight, int workers, bool bilinear);

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;   // width * height, bottom row first
    uint64_t appliedRevision = 0;   // Apply() calls so far
    bool changed = false;           // pixels differ from what was last applied
};

} // namespace engine
