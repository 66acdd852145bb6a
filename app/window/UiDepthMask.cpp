/*
 * Draws the UI's covers as triangles that write depth and no colour. Load builds the program and
 * buffers, and Mark refills the one vertex buffer on each call. GL writes depth only while depth
 * testing is enabled, which Mark leaves to its caller.
 */
#include "app/window/UiDepthMask.h"

#include "app/window/Gl.h"

namespace desktop {

namespace {

// With w at 1, z of -1 is the near plane, which the default depth range stores as 0.
const char* kMaskVertex = R"(
layout(location = 0) in vec2 aPosition;
void main() {
    gl_Position = vec4(aPosition, -1.0, 1.0);
}
)";

// Only the depth is written; a colour is still declared for the dialects that want one.
const char* kMaskFragment = R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(0.0);
}
)";

} // namespace

UiDepthMask::~UiDepthMask() { Unload(); }

bool UiDepthMask::Load(std::string& error) {
    if (!program.Build(kMaskVertex, kMaskFragment, error)) return false;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment, so vbo must be bound before this
    // call.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

void UiDepthMask::Unload() {
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
    // Zeroed names make a repeated Unload harmless and turn Mark into a no-op.
    vbo = vao = 0;
    program.Release();
}

void UiDepthMask::Mark(const std::vector<UiCover>& covers, int width, int height) {
    if (covers.empty() || !vao || width <= 0 || height <= 0) return;
    corners.clear();
    const float sx = 2.f / static_cast<float>(width), sy = 2.f / static_cast<float>(height);
    for (const UiCover& c : covers) {
        // Pixels run down from the top, clip space up: in an 800 by 600 window, x 200 becomes -0.5
        // and y 150 becomes 0.5.
        const float x0 = c.min.x * sx - 1.f, x1 = c.max.x * sx - 1.f, y0 = 1.f - c.min.y * sy, y1 = 1.f - c.max.y * sy;
        corners.insert(corners.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
    }
    program.Use();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(), GL_STREAM_DRAW);
    // Two floats make a corner, so one cover's 12 floats draw 6 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 2));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Colour writes go back on for all channels, whatever was set before; the scene pass would
    // otherwise paint nothing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

} // namespace desktop
