// Texture2D's JPEG encoding, through stb_image_write (compiled into this file only, with its
// functions kept static so no other copy of the library in the program can clash with it).
#include "engine/device/Texture2D.h"

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    if (pixels.empty()) return {};
    // Files are read top row first; ours are stored bottom row first.
    std::vector<Color32> topFirst(pixels.size());
    const auto rowLength = static_cast<size_t>(width);
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[IndexOf(0, y)], rowLength, &topFirst[IndexOf(0, height - 1 - y)]);

    std::vector<uint8_t> out;
    const int ok = stbi_write_jpg_to_func(AppendBytes, &out, width, height, 4, topFirst.data(),
                                          std::clamp(quality, 1, 100));
    if (!ok) return {};
    return out;
}

} // namespace engine
