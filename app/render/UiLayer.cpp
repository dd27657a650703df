/*
 * Holds a picture painted in memory and its copy in a texture, and draws the copy over the frame.
 * Canvas comes first, then the painting, then DrawOver, which uploads the picture only when it was
 * repainted or its size changed.
 */
#include "app/render/UiLayer.h"

namespace app::render {
namespace {

// One triangle that covers the screen; the canvas's top row is the screen's top.
const char* kVertex = R"(
out vec2 place;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
  place = vec2((corner.x + 1.0) / 2.0, (1.0 - corner.y) / 2.0);
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";
const char* kFragment = R"(
in vec2 place;
uniform sampler2D picture;
out vec4 colour;
void main() { colour = texture(picture, place); }
)";

}  // namespace

UiLayer::UiLayer()
    : texture_(MakeTexture()),
      program_(BuildProgram(kVertex, kFragment)),
      layout_(MakeVertexArray()) {}

Surface& UiLayer::Canvas(int width, int height) {
  if (canvas_.Width() != width || canvas_.Height() != height) canvas_ = Surface(width, height);
  // Each call wipes the picture, so the caller must paint all of it again and pass `repainted` as
  // true.
  canvas_.Clear({0, 0, 0, 0});
  return canvas_;
}

void UiLayer::DrawOver(bool repainted) {
  const int width = canvas_.Width(), height = canvas_.Height();
  if (width <= 0 || height <= 0) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_.Get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The kept size starts at 0, so the first picture that is not empty makes the texture's storage
  // here.
  if (width != textureWidth_ || height != textureHeight_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 canvas_.Bytes().data());
    // The default minifying filter expects mipmaps, and without them the texture would sample as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textureWidth_ = width;
    textureHeight_ = height;
  } else if (repainted) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    canvas_.Bytes().data());
  }
  glUseProgram(program_.Get());
  glUniform1i(glGetUniformLocation(program_.Get(), "picture"), 0);
  glBindVertexArray(layout_.Get());
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // White at half cover is stored as about 0.5, so the frame gets 0.5 plus half of itself. The
  // framebuffer's own alpha is kept.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace app::render
