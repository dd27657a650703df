#pragma once
// The real garage as the game opens it, on a fresh save in a folder of its own, run
// until it has settled.
#include "app/GameSession.h"
#include "app/TempFolder.h"

namespace bench {

class Garage {
 public:
  Garage(int width = 1280, int height = 720);
  Garage(const Garage&) = delete;
  Garage& operator=(const Garage&) = delete;
  ~Garage();

  const std::filesystem::path& Folder() const { return folder_.Path(); }

 private:
  app::TempFolder folder_;
  app::GameSession session_;
};

constexpr float kStep = 1.0f / 60.0f;

}  // namespace bench
