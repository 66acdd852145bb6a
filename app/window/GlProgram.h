// GlProgram: one linked pair of GLSL 330 shaders and the lookup of their uniforms.
#pragma once

#include <string>

namespace desktop {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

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
