/*
 * Sets up EGL without a window: a display on Mesa's surfaceless platform, a configuration, then an
 * ES 3.0 context. Each step depends on the one before and throws GlUnavailable on failure. The
 * result is created once and then made current on request.
 */
#include "app/render/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace app::render {
namespace {

std::string EglError(const std::string& what) {
  char code[16];
  // eglGetError also resets the error, so this has to be called right after the failing call,
  // before any other EGL call.
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
  return what + " (EGL error " + code + ")";
}

struct HeadlessContext {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};

HeadlessContext Create() {
  HeadlessContext made;
  made.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (made.display == EGL_NO_DISPLAY)
    throw GlUnavailable(
        EglError("no EGL display on the surfaceless platform (is libegl-mesa0 installed?)"));
  EGLint major = 0, minor = 0;
  if (!eglInitialize(made.display, &major, &minor))
    throw GlUnavailable(EglError(
        "EGL could not start on the surfaceless platform (is libgl1-mesa-dri installed?)"));
  // eglCreateContext makes a context for the API bound here.
  if (!eglBindAPI(EGL_OPENGL_ES_API)) throw GlUnavailable(EglError("EGL offers no OpenGL ES"));
  const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE,
                           EGL_PBUFFER_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  // The call can succeed and still match nothing, so the count is checked too.
  if (!eglChooseConfig(made.display, wanted, &config, 1, &found) || found < 1)
    throw GlUnavailable(EglError("EGL has no configuration for OpenGL ES 3"));
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  made.context = eglCreateContext(made.display, config, EGL_NO_CONTEXT, version);
  if (made.context == EGL_NO_CONTEXT)
    throw GlUnavailable(EglError("EGL could not create an OpenGL ES 3.0 context"));
  return made;
}

}  // namespace

void MakeHeadlessContextCurrent() {
  // Made once and kept for the life of the process: drivers do not all tidy up cleanly,
  // and every headless renderer shares it.
  static HeadlessContext* shared = nullptr;
  // If Create throws, the pointer stays null and the next call tries again.
  if (!shared) shared = new HeadlessContext(Create());
  // With no surface there is no default framebuffer to draw into; callers bind a framebuffer
  // object of their own. A context is current per thread, so this affects the calling thread
  // alone.
  if (!eglMakeCurrent(shared->display, EGL_NO_SURFACE, EGL_NO_SURFACE, shared->context))
    throw GlUnavailable(EglError("the off-screen OpenGL ES context cannot be made current"));
}

}  // namespace app::render
