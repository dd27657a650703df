#pragma once
// Owners of GL objects, deleted with their owner, and the shader programs built from
// source. Each is used only while the context it was made in is current.
#include <GLES3/gl3.h>

#include <string>
#include <utility>

namespace app::render {

template <void (*Delete)(GLuint)>
class GlName {
 public:
  GlName() = default;
  explicit GlName(GLuint name) : name_(name) {}
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlName() {
    if (name_) Delete(name_);
  }
  GLuint Get() const { return name_; }

 private:
  GLuint name_ = 0;
};

void DeleteBuffer(GLuint name);
void DeleteTexture(GLuint name);
void DeleteFramebuffer(GLuint name);
void DeleteRenderbuffer(GLuint name);
void DeleteVertexArray(GLuint name);
void DeleteProgram(GLuint name);

using GlBuffer = GlName<DeleteBuffer>;
using GlTexture = GlName<DeleteTexture>;
using GlFramebuffer = GlName<DeleteFramebuffer>;
using GlRenderbuffer = GlName<DeleteRenderbuffer>;
using GlVertexArray = GlName<DeleteVertexArray>;
using GlProgram = GlName<DeleteProgram>;

GlBuffer MakeBuffer();
GlTexture MakeTexture();
GlVertexArray MakeVertexArray();

// Compiles and links GLSL ES 3.00 sources; throws std::runtime_error with the driver's
// log when they do not build.
GlProgram BuildProgram(const std::string& vertex, const std::string& fragment);

}  // namespace app::render
