/*
 * The destination is chosen by which channel is raised, not by an argument, so a further scene
 * needs its own channel and Send method. Sending only notifies the handlers; no scene is loaded in
 * this class.
 */
#pragma once
// Scene load requests and the release of a held-back scene activation.
#include "src/core/Channel.h"

class SceneEvents {
 public:
  SceneEvents() = delete;

  static inline Korvane::Channel<> OnLoadLevels{"SceneEvents.OnLoadLevels"};
  static inline Korvane::Channel<> OnLoadGarage{"SceneEvents.OnLoadGarage"};
  static inline Korvane::Channel<> OnLoadCity{"SceneEvents.OnLoadCity"};
  static inline Korvane::Channel<> OnAllowSceneActivation{"SceneEvents.OnAllowSceneActivation"};

  static void SendLoadLevels() { OnLoadLevels.Send(); }
  static void SendLoadGarage() { OnLoadGarage.Send(); }
  static void SendLoadCity() { OnLoadCity.Send(); }
  static void SendAllowSceneActivation() { OnAllowSceneActivation.Send(); }
};
