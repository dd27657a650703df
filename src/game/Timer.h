#pragma once
// The elapsed-time label of the driving scene: minutes, seconds and hundredths since the
// scene's first frame, "MM : SS : HH".
#include <string>

#include "engine/Component.h"

namespace engine {
class Label;
}

namespace Korvane::Game {

class Timer : public engine::Component {
 public:
  explicit Timer(engine::Label* label) : timerLabel(label) {}

  engine::Label* timerLabel;

  void BeforeFirstFrame() override;
  void OnFrame() override;

  // "{0:00} : {1:00} : {2:00}" with minutes, seconds and hundredths.
  static std::string Format(int minutes, int seconds, int hundredths);

  void Describe(nlohmann::json& out) const override;

 private:
  float timecount = 0;
  float starttime = 0;
  int fraction = 0;
  int minutes = 0;
  int seconds = 0;
};

}  // namespace Korvane::Game
