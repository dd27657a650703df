/*
 * Creates GL objects and wraps their names in owners that delete them. BuildProgram compiles both
 * shaders, links them and hands back the program; a failure at either stage becomes an exception
 * carrying the driver's log, with the objects made so far released.
 */
#include "app/render/GlObjects.h"

#include <stdexcept>
#include <vector>

namespace app::render {
namespace {

GLuint Compile(GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so the log is a terminated string even when the driver reports a
    // length of 0.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
  }
  return shader;
}

}  // namespace

void DeleteBuffer(GLuint name) {
  glDeleteBuffers(1, &name);
}
void DeleteTexture(GLuint name) {
  glDeleteTextures(1, &name);
}
void DeleteFramebuffer(GLuint name) {
  glDeleteFramebuffers(1, &name);
}
void DeleteRenderbuffer(GLuint name) {
  glDeleteRenderbuffers(1, &name);
}
void DeleteVertexArray(GLuint name) {
  glDeleteVertexArrays(1, &name);
}
void DeleteProgram(GLuint name) {
  glDeleteProgram(name);
}

GlBuffer MakeBuffer() {
  GLuint name = 0;
  glGenBuffers(1, &name);
  return GlBuffer(name);
}
GlTexture MakeTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  return GlTexture(name);
}
GlVertexArray MakeVertexArray() {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  return GlVertexArray(name);
}

GlProgram BuildProgram(const std::string& vertex, const std::string& fragment) {
  // GLSL wants the #version line before anything else, so sources are passed in without one.
  const GLuint vs = Compile(GL_VERTEX_SHADER, "#version 300 es\n" + vertex);
  GLuint fs = 0;
  try {
    // Fragment shaders in GLSL ES have no default precision for float, so one is set here.
    fs = Compile(GL_FRAGMENT_SHADER, "#version 300 es\nprecision highp float;\n" + fragment);
  } catch (...) {
    // vs is a bare name without an owner, so it must be deleted by hand when the second shader
    // fails.
    glDeleteShader(vs);
    throw;
  }
  GlProgram program(glCreateProgram());
  glAttachShader(program.Get(), vs);
  glAttachShader(program.Get(), fs);
  glLinkProgram(program.Get());
  // Attached shaders are only marked for deletion and go when the program does, so this is fine
  // before the link status is read.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program.Get(), GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program.Get(), sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shaders do not link: ") + log);
  }
  return program;
}

}  // namespace app::render
