// "TestButtons": pointer input against the UI. A counting button; a button covered by a
// panel; a button that is not interactable; a slider; an image with a fill; an inactive
// object and a button that shows it; a drag pad; a link; two objects that share a name.
#include <memory>
#include <string>

#include "app/scenario/TestScenes.h"
#include "app/scenario/TestUi.h"
#include "engine/SceneManager.h"
#include "engine/services/BrowserOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Slider.h"

namespace app::scenario {
namespace {

using engine::Vec2;

engine::Button& AddButton(engine::SceneObject& parent, std::string name, Vec2 centre) {
  engine::SceneObject& object = AddPanel(parent, std::move(name), centre, {200, 80});
  object.AddComponent<engine::Image>().picture = "button";
  return object.AddComponent<engine::Button>();
}

// Writes what the pointer does on its pad into a label.
class DragRecorder : public engine::PointerHandler {
 public:
  explicit DragRecorder(engine::Label& readout) : readout_(readout) {}

  void OnPointerDown(const engine::PointerEvent&) override {
    drags_ = 0;
    readout_.text = "down";
  }
  void OnDrag(const engine::PointerEvent&) override {
    readout_.text = "drag " + std::to_string(++drags_);
  }
  void OnEndDrag(const engine::PointerEvent& event) override {
    const Vec2 moved = event.position - event.pressPosition;
    readout_.text = "dragged " + std::to_string(drags_) + " times by " +
                    std::to_string(static_cast<int>(moved.x)) + " " +
                    std::to_string(static_cast<int>(moved.y));
  }

 private:
  engine::Label& readout_;
  int drags_ = 0;
};

void BuildTestButtons(engine::Scene& scene) {
  engine::SceneObject& canvas = AddCanvas(scene);
  engine::Label& counter = AddLabel(canvas, "Counter", {0, 300}, "0");

  engine::Button& press = AddButton(canvas, "Press", {-400, 150});
  AddLabel(press.Object(), "Caption", {0, 0}, "Press");
  // A button runs copies of its listeners, so the counts live outside them.
  auto clicks = std::make_shared<int>(0);
  press.AddClickListener([&counter, clicks] { counter.text = std::to_string(++*clicks); });

  AddButton(canvas, "Covered", {-100, 150}).AddClickListener([&counter] {
    counter.text = "covered";
  });
  AddPanel(canvas, "Cover", {-100, 150}, {260, 120}).AddComponent<engine::Image>().picture =
      "panel";

  engine::Button& locked = AddButton(canvas, "Locked", {200, 150});
  locked.interactable = false;
  locked.AddClickListener([&counter] { counter.text = "locked"; });

  engine::SceneObject& volume = AddPanel(canvas, "Volume", {0, 0}, {400, 40});
  volume.AddComponent<engine::Image>().picture = "track";
  auto& slider = volume.AddComponent<engine::Slider>();
  slider.SetMaxValue(10);
  slider.SetValue(2);
  engine::Label& volumeText = AddLabel(canvas, "VolumeText", {0, 60}, "Volume 2");
  engine::Label& changes = AddLabel(canvas, "Changes", {0, -60}, "0");
  auto valueChanges = std::make_shared<int>(0);
  slider.AddValueChangedListener([&volumeText, &changes, valueChanges](float value) {
    volumeText.text = "Volume " + std::to_string(static_cast<int>(value + 0.5f));
    changes.text = std::to_string(++*valueChanges);
  });

  auto& gauge = AddPanel(canvas, "Gauge", {450, 0}, {100, 100}).AddComponent<engine::Image>();
  gauge.picture = "gauge";
  gauge.fillAmount = 0.25f;
  gauge.color = {0.2f, 0.6f, 1.0f, 1.0f};
  gauge.raycastTarget = false;

  engine::SceneObject& sleeper = AddLabel(canvas, "Sleeper", {-150, -150}, "awake").Object();
  sleeper.SetActive(false);
  AddButton(canvas, "Wake", {-400, -150}).AddClickListener([&sleeper] {
    sleeper.SetActive(!sleeper.ActiveSelf());
  });

  engine::Label& padText = AddLabel(canvas, "PadText", {300, -90}, "idle");
  engine::SceneObject& pad = AddPanel(canvas, "Pad", {300, -220}, {300, 160});
  pad.AddComponent<engine::Image>().picture = "panel";
  pad.AddComponent<DragRecorder>(padText);

  AddButton(canvas, "Link", {-100, -300}).AddClickListener([] {
    engine::BrowserOpener::Open("https://example.org/parking?from=test");
  });

  AddPanel(canvas, "Left", {-550, -300}, {100, 100}).AddChild("Item");
  AddPanel(canvas, "Right", {550, -300}, {100, 100}).AddChild("Item");

  // Off the canvas: a plain object in the world.
  scene.CreateRoot("Marker").GetTransform().SetLocalPosition({1, 2, 3});
}

}  // namespace

void RegisterTestButtonsScene() {
  engine::SceneManager::Register("TestButtons", BuildTestButtons);
}

}  // namespace app::scenario
