/*
 * Lets a menu test describe its cars as rows of numbers and its expectations as a list of strings.
 * Rows become a prefab and a data asset per car, which the catalogue finds by folder; raises
 * become journal entries in the order they are heard. The usual sequence in a test is to register
 * cars, call journal.Listen, load a scene, and clear the journal if the start-up raises are of no
 * interest. Assets are shared by the whole program, so the fixture empties them on both sides of
 * each test.
 */
#pragma once
// Small garage scenes for the menu tests: test cars in their own asset folders, a journal
// that records the channels' raises in order, and the SpineFixture's fresh engine,
// channels and store for every test.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SpineFixture.h"
#include "engine/Assets.h"
#include "engine/graphics/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/EngineSound.h"
#include "src/core/AdsEvents.h"
#include "src/core/AnalyticsEvents.h"
#include "src/core/CarData.h"
#include "src/core/CurrencyEvents.h"
#include "src/core/MenuUIEvents.h"

namespace test {

// LoadGarage hands this folder to the catalogue by default. The prefabs have a folder of their own
// and are reached through the pointer in each CarData.
inline constexpr const char* kTestCarsData = "Test/Data/Cars";
inline constexpr const char* kTestCarsPrefabs = "Test/Prefabs/Cars";

// Tests fill this by position, so the field order matters: {100, 1500, 12000, 20000} is a price of
// 100, a top speed of 1500, an engine power of 12000 and a mass of 20000.
struct TestCar {
  int price;
  float topSpeed;
  float enginePower;
  float mass;
};

// Cars "Car0", "Car1", ... in both test folders, in the given order.
inline void RegisterTestCars(const std::vector<TestCar>& cars) {
  for (size_t i = 0; i < cars.size(); ++i) {
    const TestCar car = cars[i];
    // Numbering starts at Car0 on every call, so a second call in the same test would add the same
    // names again.
    const std::string name = "Car" + std::to_string(i);
    // The car is captured by value because the template builds its objects later, when the vector
    // may be gone, as after RegisterTestCars(PricedCars(2)).
    auto prefab = std::make_shared<engine::Template>(name, [car](engine::SceneObject& root) {
      auto& controller = root.AddComponent<vehicle::CarController>();
      controller.topSpeed = car.topSpeed;
      controller.enginePower = car.enginePower;
      root.AddComponent<engine::Rigidbody>().mass = car.mass;
      root.AddComponent<engine::AudioSource>().clip = {"engine", 1};
      root.AddComponent<vehicle::EngineSound>();
    });
    // CarData gets only a raw pointer to the prefab, and the local shared pointer ends with this
    // loop step. Registering the prefab is what keeps it alive for the data asset.
    engine::Assets::Add(kTestCarsPrefabs, prefab);
    engine::Assets::Add(kTestCarsData,
                        std::make_shared<Korvane::Menu::CarData>(name, prefab.get(), car.price));
  }
}

// Prices 0, 100, 200, ... with distinct stats.
inline std::vector<TestCar> PricedCars(int count) {
  std::vector<TestCar> cars;
  // For i = 2 this gives price 200, top speed 120, engine power 1200 and mass 1100. The first car
  // is free, and a count of 0 gives an empty list.
  for (int i = 0; i < count; ++i)
    cars.push_back({100 * i, 100.0f + 10 * i, 1000.0f + 100 * i, 1000.0f + 50 * i});
  return cars;
}

// Records every raise of the garage's channels, in order, as "Channel" or
// "Channel:payload". `probe`, when set, runs at every entry, for reading state at the
// moment of a raise. Subscribe it before loading a scene to hear what is raised while
// components are created.
class Journal {
 public:
  std::vector<std::string> entries;
  // Receives the entry just added, which is already the last one in `entries`.
  std::function<void(const std::string&)> probe;

  // The channels keep this object's address, so the journal must stay in place while it listens;
  // it has no matching call to stop and relies on the channels being reset. Subscribing ahead of
  // the wallet matters because the wallet answers inside the raise: heard afterwards, a charge
  // would be listed as DollarsChanged, DollarsSuccesfull and only then DollarsRemoved.
  void Listen() {
    using namespace Korvane::Menu;
    using Korvane::Analytics::AnalyticsEvents;
    CurrencyEvents::OnDollarsChanged.Subscribe(this, &Journal::DollarsChanged);
    CurrencyEvents::OnDollarsRemoved.Subscribe(this, &Journal::DollarsRemoved);
    CurrencyEvents::OnDollarsAdded.Subscribe(this, &Journal::DollarsAdded);
    CurrencyEvents::OnDollarsDeficient.Subscribe(this, &Journal::DollarsDeficient);
    CurrencyEvents::OnDollarsSuccesfull.Subscribe(this, &Journal::DollarsSuccesfull);
    // OnAdCostSend, OnFreeRewardFinished and OnCancelFreeRewardButtonClicked are not subscribed
    // to, so a test that follows them needs its own listener.
    MenuUIEvents::OnSwitchingCar.Subscribe(this, &Journal::SwitchingCar);
    MenuUIEvents::OnChoosingCar.Subscribe(this, &Journal::ChoosingCar);
    MenuUIEvents::OnEndChoosingCar.Subscribe(this, &Journal::EndChoosingCar);
    MenuUIEvents::OnPurchaseConfirmation.Subscribe(this, &Journal::PurchaseConfirmation);
    MenuUIEvents::OnConfirmButtonClicked.Subscribe(this, &Journal::ConfirmButtonClicked);
    MenuUIEvents::OnCancelPurchaseButtonClicked.Subscribe(this, &Journal::CancelPurchase);
    MenuUIEvents::OnCancelMoneyDeficientButtonClicked.Subscribe(this, &Journal::CancelMoney);
    MenuUIEvents::OnTypeOfRaceButtonClicked.Subscribe(this, &Journal::TypeOfRace);
    MenuUIEvents::OnCancelTypeOfRaceButtonClicked.Subscribe(this, &Journal::CancelTypeOfRace);
    MenuUIEvents::OnLevelsWindowButtonClicked.Subscribe(this, &Journal::LevelsWindow);
    MenuUIEvents::OnGetLevelsInProgress.Subscribe(this, &Journal::LevelsInProgress);
    MenuUIEvents::OnCameraMove.Subscribe(this, &Journal::CameraMove);
    MenuUIEvents::OnCameraLockedToMove.Subscribe(this, &Journal::CameraLocked);
    MenuUIEvents::OnCameraUnlockedToMove.Subscribe(this, &Journal::CameraUnlocked);
    AnalyticsEvents::OnSingleEventButtonClicked.Subscribe(this, &Journal::SingleEvent);
    AdsEvents::OnShowRewardedButtonClicked.Subscribe(this, &Journal::ShowRewarded);
  }

  // Entries that start with `prefix`, for tests that follow one channel family.
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> found;
    // Searching backwards from position 0 can match only at the start, so "TypeOfRace" does not
    // pick up "CancelTypeOfRaceButtonClicked". An empty prefix selects everything.
    for (const auto& entry : entries)
      if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
    return found;
  }
  // Keeps the subscriptions and the probe, so recording simply goes on.
  void Clear() { entries.clear(); }

 private:
  // The entry is stored before the probe runs, and the probe gets this separate copy. If the probe
  // causes another raise, `entries` may grow and move without affecting the text being read.
  void Add(std::string entry) {
    entries.push_back(entry);
    if (probe) probe(entry);
  }
  void DollarsChanged(int balance) { Add("DollarsChanged:" + std::to_string(balance)); }
  void DollarsRemoved(int price) { Add("DollarsRemoved:" + std::to_string(price)); }
  void DollarsAdded(int amount) { Add("DollarsAdded:" + std::to_string(amount)); }
  void DollarsDeficient() { Add("DollarsDeficient"); }
  void DollarsSuccesfull() { Add("DollarsSuccesfull"); }
  void SwitchingCar(const Korvane::Menu::CarData& car) { Add("SwitchingCar:" + car.Name()); }
  void ChoosingCar() { Add("ChoosingCar"); }
  void EndChoosingCar() { Add("EndChoosingCar"); }
  void PurchaseConfirmation(int price) { Add("PurchaseConfirmation:" + std::to_string(price)); }
  void ConfirmButtonClicked() { Add("ConfirmButtonClicked"); }
  // The recorded text follows the channel, not the handler's shorter name, and tests compare that
  // text.
  void CancelPurchase() { Add("CancelPurchaseButtonClicked"); }
  void CancelMoney() { Add("CancelMoneyDeficientButtonClicked"); }
  void TypeOfRace() { Add("TypeOfRaceButtonClicked"); }
  void CancelTypeOfRace() { Add("CancelTypeOfRaceButtonClicked"); }
  void LevelsWindow() { Add("LevelsWindowButtonClicked"); }
  void LevelsInProgress(const std::string& percent) { Add("GetLevelsInProgress:" + percent); }
  // Enum values are recorded as numbers, here and in SingleEvent, so reordering either enum
  // changes the strings that tests expect.
  void CameraMove(Korvane::Menu::CamerasEnum station) {
    Add("CameraMove:" + std::to_string(static_cast<int>(station)));
  }
  void CameraLocked() { Add("CameraLockedToMove"); }
  void CameraUnlocked() { Add("CameraUnlockedToMove"); }
  void SingleEvent(Korvane::Analytics::SingleEventButtons button) {
    Add("SingleEvent:" + std::to_string(static_cast<int>(button)));
  }
  void ShowRewarded(int dollars) { Add("ShowRewarded:" + std::to_string(dollars)); }
};

class MenuFixture : public SpineFixture {
 protected:
  // Assets are cleared after the base set-up, so cars have to be registered in the test body or
  // after this call.
  void SetUp() override {
    SpineFixture::SetUp();
    engine::Assets::Clear();
  }
  // The base class tears down first, so templates and car data are still there while it does; they
  // are released afterwards.
  void TearDown() override {
    SpineFixture::TearDown();
    engine::Assets::Clear();
  }

  // A UI object with a label, as the scenes author them.
  static engine::Label& AddLabel(engine::SceneObject& parent, const std::string& name) {
    return parent.AddChild(name).AddComponent<engine::Label>();
  }
  // A UI object with an image and a button.
  static engine::Button& AddButton(engine::SceneObject& parent, const std::string& name,
                                   const std::string& picture = "button") {
    engine::SceneObject& object = parent.AddChild(name);
    object.AddComponent<engine::Image>().picture = picture;
    return object.AddComponent<engine::Button>();
  }

  static bool Shown(const engine::SceneObject& object) { return object.ActiveInHierarchy(); }

  // Silent until a test calls Listen. As a member it outlives TearDown, so its address stays valid
  // while the base class tears the channels down.
  Journal journal;
};

}  // namespace test
