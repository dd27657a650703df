#pragma once
// SDL2's functions that the window, its input and the sound device call, from the library
// opened when `play` first needs it (see engine/services/SharedLibrary.h): the other
// commands never load SDL. Named as in SDL's API without its "SDL_" prefix.
#include <SDL2/SDL.h>

namespace app::platform {

struct SdlLibrary {
  decltype(&::SDL_Init) Init;
  decltype(&::SDL_InitSubSystem) InitSubSystem;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem;
  decltype(&::SDL_Quit) Quit;
  decltype(&::SDL_GetError) GetError;
  decltype(&::SDL_SetHint) SetHint;
  decltype(&::SDL_GetCurrentVideoDriver) GetCurrentVideoDriver;
  decltype(&::SDL_CreateWindow) CreateWindow;
  decltype(&::SDL_DestroyWindow) DestroyWindow;
  decltype(&::SDL_GetWindowSize) GetWindowSize;
  decltype(&::SDL_GL_SetAttribute) GL_SetAttribute;
  decltype(&::SDL_GL_CreateContext) GL_CreateContext;
  decltype(&::SDL_GL_DeleteContext) GL_DeleteContext;
  decltype(&::SDL_GL_SetSwapInterval) GL_SetSwapInterval;
  decltype(&::SDL_GL_GetDrawableSize) GL_GetDrawableSize;
  decltype(&::SDL_GL_SwapWindow) GL_SwapWindow;
  decltype(&::SDL_PollEvent) PollEvent;
  decltype(&::SDL_PushEvent) PushEvent;
  decltype(&::SDL_GameControllerOpen) GameControllerOpen;
  decltype(&::SDL_GameControllerClose) GameControllerClose;
  decltype(&::SDL_GameControllerGetJoystick) GameControllerGetJoystick;
  decltype(&::SDL_JoystickInstanceID) JoystickInstanceID;
  decltype(&::SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&::SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&::SDL_CloseAudioDevice) CloseAudioDevice;
};

// Opens SDL2 the first time; throws engine::LibraryMissing when it is not installed.
const SdlLibrary& Sdl();

}  // namespace app::platform
