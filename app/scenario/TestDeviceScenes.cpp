// Test scenes of the device around the game: the input, the clock and culture, the web.
#include <memory>
#include <string>

#include "app/scenario/TestScenes.h"
#include "app/scenario/TestUi.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/services/Culture.h"
#include "engine/services/DeviceClock.h"
#include "src/core/GameSettings.h"

namespace app::scenario {
namespace {

// Shows each frame what the input holds: keys pressed, scroll, the pointer.
class InputReadout : public engine::Component {
 public:
  explicit InputReadout(engine::Label& readout) : readout_(readout) {}

  // Key presses and scroll add up over the scene's life, while the held key and the pointer show
  // the current frame only. A press lasting one frame therefore stays readable later.
  void OnFrame() override {
    using engine::Input;
    scroll_ += Input::ScrollDelta();
    for (const char* key : {"W", "Space"}) {
      // Names are joined without a separator: W, then Space, then W reads "WSpaceW".
      if (Input::KeyPressedThisFrame(key)) pressed_ += key;
    }
    const engine::Vec2 pointer = Input::PointerPosition();
    // Casts drop the fraction from the text only. Two scrolls of 0.6 show 0 and then 1, because
    // scroll_ keeps the full sum.
    readout_.text = "pressed " + pressed_ + " held " + (Input::KeyHeld("W") ? "W" : "-") +
                    " scroll " + std::to_string(static_cast<int>(scroll_)) + " pointer " +
                    (Input::PointerHeld() ? "down" : "up") + " at " +
                    std::to_string(static_cast<int>(pointer.x)) + " " +
                    std::to_string(static_cast<int>(pointer.y));
  }

 private:
  engine::Label& readout_;
  std::string pressed_;
  float scroll_ = 0;
};

// Reads the clock and the culture again each frame, so a change made while the scene runs shows up
// at the next frame.
class ClockReadout : public engine::Component {
 public:
  ClockReadout(engine::Label& now, engine::Label& culture) : now_(now), culture_(culture) {}

  void OnFrame() override {
    // One reading serves both labels, so the name shown is that of the culture the time was
    // formatted with.
    const engine::Culture culture = engine::Culture::Current();
    now_.text = engine::Format(engine::DeviceClock::Now(), culture);
    culture_.text = culture.Name();
  }

 private:
  engine::Label& now_;
  engine::Label& culture_;
};

// Asks the probe address once (nothing listens on the discard port of this machine, by
// default) and shows how the request ended.
class WebAsker : public engine::Component {
 public:
  explicit WebAsker(engine::Label& result) : result_(result) {}

  void BeforeFirstFrame() override { StartRoutine(Ask()); }

 private:
  engine::Routine Ask() {
    const std::string& configured = Korvane::GameSettings::Current().probeUrl;
    auto request = engine::Http().Get(configured.empty() ? "http://127.0.0.1:9/" : configured);
    // Stays on the label until the request ends, so a script can tell a pending request from a
    // finished one.
    result_.text = "asking";
    co_await engine::WaitForRequest(request);
    // The status code is shown whatever it is, as long as the error is empty; a 404 without an
    // error reads "status 404". The error's own text is not shown.
    result_.text =
        request->Error().empty() ? "status " + std::to_string(request->StatusCode()) : "failed";
  }

  engine::Label& result_;
};

void BuildTestInput(engine::Scene& scene) {
  // The label comes first because the component takes a reference to it and writes through it
  // every frame.
  engine::Label& readout = AddLabel(AddCanvas(scene), "Readout", {0, 0}, "");
  scene.CreateRoot("Probe").AddComponent<InputReadout>(readout);
}

void BuildTestClock(engine::Scene& scene) {
  engine::SceneObject& canvas = AddCanvas(scene);
  // Labels are 50 units high, so centres at 50 and -50 keep the two lines apart.
  engine::Label& now = AddLabel(canvas, "Now", {0, 50}, "");
  engine::Label& culture = AddLabel(canvas, "Culture", {0, -50}, "");
  scene.CreateRoot("Clock").AddComponent<ClockReadout>(now, culture);
}

void BuildTestWeb(engine::Scene& scene) {
  engine::Label& result = AddLabel(AddCanvas(scene), "Result", {0, 0}, "");
  scene.CreateRoot("Asker").AddComponent<WebAsker>(result);
}

}  // namespace

void RegisterTestDeviceScenes() {
  engine::SceneManager::Register("TestInput", BuildTestInput);
  engine::SceneManager::Register("TestClock", BuildTestClock);
  engine::SceneManager::Register("TestWeb", BuildTestWeb);
}

}  // namespace app::scenario
