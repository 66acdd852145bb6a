// Gl: the OpenGL entry points the window draws with — OpenGL 3.3 core on the desktop (Mesa's
// libGL exports them all, so no loader is needed), OpenGL ES 3.0 in the browser (WebGL 2) — and
// the GLSL dialect each compiles.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
inline constexpr const char* kGlslVersion = "#version 300 es";
inline constexpr int kGlContextMinor = 0;   // OpenGL ES 3.0
inline constexpr bool kGlContextEs = true;
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
inline constexpr const char* kGlslVersion = "#version 330 core";
inline constexpr int kGlContextMinor = 3;   // OpenGL 3.3 core
inline constexpr bool kGlContextEs = false;
#endif
inline constexpr int kGlContextMajor = 3;
