// Test scenes of component behaviour: saved data, a routine, and faults on purpose.
#include <stdexcept>
#include <string>

#include "app/scenario/TestScenes.h"
#include "app/scenario/TestUi.h"
#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"

namespace app::scenario {
namespace {

// Counts its scene's loads in "Visits", greets the saved "Name", and saves "Farewell"
// when destroyed, so a run can show what the store keeps.
class PrefsWriter : public engine::Component {
 public:
  explicit PrefsWriter(engine::Label& greeting) : greeting_(greeting) {}

  void BeforeFirstFrame() override {
    const int visits = engine::Preferences::GetInt("Visits") + 1;
    engine::Preferences::SetInt("Visits", visits);
    engine::Log::Info("visit " + std::to_string(visits));
    engine::Preferences::SetFloat("Ratio", 0.1f);
    greeting_.text = "hello " + engine::Preferences::GetText("Name", "nobody");
  }
  void OnDestroyed() override { engine::Preferences::SetText("Farewell", "bye"); }

 private:
  engine::Label& greeting_;
};

// Waits a second of game time, then moves its object and says so.
class RoutineMover : public engine::Component {
 public:
  explicit RoutineMover(engine::Label& status) : status_(status) {}

  void BeforeFirstFrame() override { StartRoutine(Move()); }

 private:
  engine::Routine Move() {
    status_.text = "waiting";
    co_await engine::WaitSeconds{1.0};
    GetTransform().SetLocalPosition({1, 2, 3});
    status_.text = "moved";
  }

  engine::Label& status_;
};

class ThrowsInFrame : public engine::Component {
 public:
  void OnFrame() override {
    if (thrown_) return;
    thrown_ = true;
    throw std::runtime_error("thrown on purpose by a test scene");
  }

 private:
  bool thrown_ = false;
};

class FailsAssertion : public engine::Component {
 public:
  void BeforeFirstFrame() override { ENGINE_ASSERT(false, "failed on purpose by a test scene"); }
};

void BuildTestPrefs(engine::Scene& scene) {
  engine::Label& greeting = AddLabel(AddCanvas(scene), "Greeting", {0, 0}, "");
  scene.CreateRoot("Saver").AddComponent<PrefsWriter>(greeting);
}

void BuildTestRoutine(engine::Scene& scene) {
  engine::Label& status = AddLabel(AddCanvas(scene), "Status", {0, 0}, "");
  scene.CreateRoot("Mover").AddComponent<RoutineMover>(status);
}

}  // namespace

void RegisterTestBehaviourScenes() {
  engine::SceneManager::Register("TestPrefs", BuildTestPrefs);
  engine::SceneManager::Register("TestRoutine", BuildTestRoutine);
  engine::SceneManager::Register("TestThrows", [](engine::Scene& scene) {
    scene.CreateRoot("Thrower").AddComponent<ThrowsInFrame>();
  });
  engine::SceneManager::Register("TestAssert", [](engine::Scene& scene) {
    scene.CreateRoot("Asserter").AddComponent<FailsAssertion>();
  });
}

}  // namespace app::scenario
