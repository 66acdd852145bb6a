/*
 * Compiles two shader sources, each behind the platform's preamble, and links them into one
 * program that the object owns. Build drops the former program first, so a failure leaves the id
 * at 0 and the GL log in error. Use and Uniform work on the program last built.
 */
#include "app/window/GlProgram.h"

#include "app/window/Gl.h"

namespace desktop {

namespace {

// Both dialects take precision qualifiers (GLSL 3.30 ignores them); ES needs them in fragments.
constexpr const char* kPrecision = "precision highp float;\nprecision highp int;\n";

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    const std::string text = GlProgram::WithPreamble(source);
    const char* full = text.c_str();
    // A null length array makes GL read up to the terminating zero; it copies the text, which may
    // then go.
    glShaderSource(shader, 1, &full, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        // GL never names a shader 0, so 0 can stand for failure.
        return 0;
    }
    return shader;
}

} // namespace

std::string GlProgram::WithPreamble(std::string_view source) {
    // A source that still names its own version gets this platform's instead.
    if (source.starts_with("#version")) {
        const size_t lineEnd = source.find('\n');
        // A version line with no newline after it is the whole source, so nothing remains.
        source = lineEnd == std::string_view::npos ? std::string_view{} : source.substr(lineEnd + 1);
    }
    // GLSL wants the version before all else, precisions included.
    std::string text = kGlslVersion;
    text += '\n';
    text += kPrecision;
    text += source;
    return text;
}

GlProgram::~GlProgram() { Release(); }

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    Release();
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = log;
        Release();
        return false;
    }
    return true;
}

void GlProgram::Release() {
    if (program) glDeleteProgram(program);
    // Zeroed so that a second Release, as from the destructor, deletes nothing.
    program = 0;
}

void GlProgram::Use() const { glUseProgram(program); }

// Gives -1 for a name that is no active uniform.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(program, name); }

} // namespace desktop
