#pragma once
// Registers the game's scenes and assets with the engine. Called once by the program
// (and by tests that play whole scenes) before the first scene loads.
namespace content {

void RegisterContent();

// The scene the game opens first.
inline constexpr const char* kFirstScene = "GameInitializer";

}  // namespace content
