/*
 * Looks up SDL's functions by name in the shared library and keeps them in one table for the whole
 * program. The first call to Sdl() does the loading and later calls return the same table, so
 * callers need no set-up step of their own.
 */
#include "app/platform/sdl/SdlLibrary.h"

#include "engine/services/SharedLibrary.h"

namespace app::platform {
namespace {

// The table outlives the local library object, so its pointers rely on SDL staying loaded after
// that object is gone.
SdlLibrary Load() {
  const engine::SharedLibrary library("libSDL2-2.0.so.0", "libsdl2-2.0-0");
  // Pointers start as null, so a function added to SdlLibrary also needs a Bind line here before
  // it can be called.
  SdlLibrary sdl{};
  library.Bind(sdl.Init, "SDL_Init");
  library.Bind(sdl.InitSubSystem, "SDL_InitSubSystem");
  library.Bind(sdl.QuitSubSystem, "SDL_QuitSubSystem");
  library.Bind(sdl.Quit, "SDL_Quit");
  library.Bind(sdl.GetError, "SDL_GetError");
  library.Bind(sdl.SetHint, "SDL_SetHint");
  library.Bind(sdl.GetCurrentVideoDriver, "SDL_GetCurrentVideoDriver");
  library.Bind(sdl.CreateWindow, "SDL_CreateWindow");
  library.Bind(sdl.DestroyWindow, "SDL_DestroyWindow");
  library.Bind(sdl.GetWindowSize, "SDL_GetWindowSize");
  library.Bind(sdl.GL_SetAttribute, "SDL_GL_SetAttribute");
  library.Bind(sdl.GL_CreateContext, "SDL_GL_CreateContext");
  library.Bind(sdl.GL_DeleteContext, "SDL_GL_DeleteContext");
  library.Bind(sdl.GL_SetSwapInterval, "SDL_GL_SetSwapInterval");
  library.Bind(sdl.GL_GetDrawableSize, "SDL_GL_GetDrawableSize");
  library.Bind(sdl.GL_SwapWindow, "SDL_GL_SwapWindow");
  library.Bind(sdl.PollEvent, "SDL_PollEvent");
  library.Bind(sdl.PushEvent, "SDL_PushEvent");
  library.Bind(sdl.GameControllerOpen, "SDL_GameControllerOpen");
  library.Bind(sdl.GameControllerClose, "SDL_GameControllerClose");
  library.Bind(sdl.GameControllerGetJoystick, "SDL_GameControllerGetJoystick");
  library.Bind(sdl.JoystickInstanceID, "SDL_JoystickInstanceID");
  library.Bind(sdl.OpenAudioDevice, "SDL_OpenAudioDevice");
  library.Bind(sdl.PauseAudioDevice, "SDL_PauseAudioDevice");
  library.Bind(sdl.CloseAudioDevice, "SDL_CloseAudioDevice");
  return sdl;
}

}  // namespace

// The static is initialised once even if several threads arrive together. If Load throws, it stays
// uninitialised and the next call tries again, so each caller that may come first must be ready
// for the exception.
const SdlLibrary& Sdl() {
  static const SdlLibrary sdl = Load();
  return sdl;
}

}  // namespace app::platform
