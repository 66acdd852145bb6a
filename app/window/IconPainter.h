// IconPainter: the UI's pictures painted in code from rectangles, circles and polygons — coin,
// chest, lock, each skin and each opponent as a small horse in its coat, the menu buttons' pictures,
// the store's marks, mode pictures and ads —
// rasterised once into one RGBA atlas; any name it has no drawing for gets a neutral shape.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace desktop {

class IconPainter {
public:
    static constexpr int kCellPixels = 64;     // side of one icon in the atlas
    static constexpr int kCellsPerRow = 16;

    struct Cell {
        glm::vec2 uvMin, uvMax;
        glm::vec4 color;   // the sprite colour the picture was painted in, for un-tinting
    };

    // Painting: every sprite the game names, and the placeholder. Pure CPU work, no GL.
    void Paint();

    // Finding: the cell of a sprite name; the placeholder for a name without a drawing.
    [[nodiscard]] const Cell& Find(const std::string& name) const;
    [[nodiscard]] bool Holds(const std::string& name) const { return cells.count(name) != 0; }
    [[nodiscard]] const Cell& Placeholder() const { return placeholder; }

    // The atlas: RGBA8 rows from the top, straight alpha.
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }

private:
    std::unordered_map<std::string, Cell> cells;
    Cell placeholder{};
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

} // namespace desktop
