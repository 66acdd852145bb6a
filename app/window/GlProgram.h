// GlProgram: one linked pair of shaders and the lookup of their uniforms. A shader's source is
// written once, without a version line; each platform's dialect (GLSL 3.30 on the desktop, GLSL ES
// 3.00 in the browser) and the precisions are put before it.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // The text handed to the compiler for this source: the preamble, then the source (less a
    // version line of its own, should it have one).
    [[nodiscard]] static std::string WithPreamble(std::string_view source);

    // Life: Build reports the compiler's words in error.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Release();

    // Use
    void Use() const;
    [[nodiscard]] int Uniform(const char* name) const;
    [[nodiscard]] unsigned Id() const { return program; }

private:
    unsigned program = 0;
};

} // namespace desktop
