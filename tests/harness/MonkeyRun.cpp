// The monkey run: a seeded random player that, frame after frame, presses whatever button
// is shown and interactable in whatever scene is loaded, drags sliders and the screen,
// scrolls, taps anywhere, watches, closes or fails the ads, and drives the car when the
// scene has one. It follows every scene switch the game makes. It checks that nothing
// fails (no exception, no engine error, no failed assertion such as the channel guard's),
// that the wallet never goes below 0, that every car bought costs its price, and that
// memory stays flat after a warm-up.
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/TempFolder.h"
#include "content/Content.h"
#include "content/cars/Cars.h"
#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/services/BrowserOpener.h"
#include "engine/services/Culture.h"
#include "engine/services/DeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerCast.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Slider.h"
#include "kits/ads/MediationManager.h"
#include "kits/vehicle/CarController.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes (the allocator's own statistics).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using engine::Input;
using engine::Vec2;

constexpr float kStep = 1.0f / 60.0f;
constexpr Vec2 kScreen{1280, 720};
constexpr std::int32_t kStartDollars = 30000;
constexpr int kCars = static_cast<int>(content::kCarSpecs.size());

std::size_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// A press, moves through the points one frame each, and a release.
struct Gesture {
  std::vector<Vec2> points;
  std::size_t next = 0;
};

class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed) {}

  // One frame's worth of play, before the frame runs.
  void Act() {
    Ads();
    if (gesture_) return Continue();
    if (Chance(0.25)) Start();
  }

  // Ends a press still held, so the next scene starts with the pointer up.
  void LetGo() {
    if (Input::PointerHeld()) Input::ReleasePointer();
    gesture_.reset();
  }

  long Presses() const { return presses_; }
  long AdsEnded() const { return adsEnded_; }
  long Drives() const { return drives_; }

 private:
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  float Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
  }
  template <class T>
  T& Pick(std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
  }
  Vec2 Anywhere() { return {Between(0, kScreen.x), Between(0, kScreen.y)}; }
  Vec2 Inside(const engine::Rect& r) {
    return {Between(r.x, r.x + r.width), Between(r.y, r.y + r.height)};
  }

  // An ad on screen is watched a while, then finished or closed; readiness changes now
  // and then, and a show may fail.
  void Ads() {
    auto& ads = adkit::MediationManager::FromDefaultSettings();
    if (ads.AdOnScreen()) {
      if (Chance(0.02)) adsEnded_ += Chance(0.6) ? ads.Finish() : ads.Close();
      return;
    }
    if (Chance(0.002)) {
      const auto type = Chance(0.5) ? adkit::AdType::Interstitial : adkit::AdType::Rewarded;
      if (Chance(0.2))
        ads.FailNextShow(type, "monkey says no");
      else
        ads.SetReady(type, Chance(0.7));
    }
  }

  void Continue() {
    if (gesture_->next < gesture_->points.size()) {
      Input::MovePointer(gesture_->points[gesture_->next++]);
      return;
    }
    Input::ReleasePointer();
    gesture_.reset();
  }

  void Begin(std::vector<Vec2> points) {
    Input::MovePointer(points.front());
    Input::PressPointer();
    ++presses_;
    gesture_ = Gesture{std::move(points), 1};
  }

  template <class T>
  std::vector<engine::Rect> Shown(const engine::Scene& scene, bool (*usable)(const T&)) {
    std::vector<engine::Rect> rects;
    for (T* component : scene.FindComponents<T>()) {
      if (!component->IsActiveAndEnabled() || !usable(*component)) continue;
      if (auto rect = engine::ScreenRectOf(component->Object()); rect && rect->width > 0)
        rects.push_back(*rect);
    }
    return rects;
  }

  void Start() {
    const engine::Scene* scene = engine::SceneManager::Active();
    if (!scene) return;
    auto buttons =
        Shown<engine::Button>(*scene, [](const engine::Button& b) { return b.interactable; });
    auto sliders =
        Shown<engine::Slider>(*scene, [](const engine::Slider& s) { return s.interactable; });
    auto draggables =
        Shown<engine::PointerHandler>(*scene, [](const engine::PointerHandler&) { return true; });
    const double roll = Between(0, 1);
    if (roll < 0.6 && !buttons.empty()) {
      Begin({Inside(Pick(buttons))});
    } else if (roll < 0.7 && !sliders.empty()) {
      const engine::Rect area = Pick(sliders);
      const float y = area.y + area.height / 2;
      Begin({{Between(area.x, area.x + area.width), y},
             {Between(area.x - 20, area.x + area.width + 20), y},
             {Between(area.x - 20, area.x + area.width + 20), y}});
    } else if (roll < 0.8) {
      // A drag over something that takes drags (the garage camera), else anywhere.
      const Vec2 from = draggables.empty() ? Anywhere() : Inside(Pick(draggables));
      std::vector<Vec2> path{from};
      for (int i = 0; i < 6; ++i)
        path.push_back({path.back().x + Between(-80, 80), path.back().y + Between(-50, 50)});
      Begin(path);
    } else if (roll < 0.85) {
      Input::Scroll(Between(-3, 3));
    } else if (roll < 0.9) {
      Begin({Anywhere()});
    } else {
      Drive(*scene);
    }
  }

  // Driving, where the scene has a car: a random throttle, steer and brake for a while.
  void Drive(const engine::Scene& scene) {
    auto* car = scene.FindComponent<vehicle::CarController>();
    if (!car) return;
    ++drives_;
    if (Chance(0.2)) {
      car->scriptedInput.reset();
      return;
    }
    car->scriptedInput = vehicle::DriveInput{Between(-1, 1), Between(-1, 1),
                                             Chance(0.2) ? Between(0, 1) : 0, Chance(0.05)};
  }

  std::mt19937 random_;
  std::optional<Gesture> gesture_;
  long presses_ = 0, adsEnded_ = 0, drives_ = 0;
};

// The wallet and the cars as saved, checked after every frame.
class WalletWatch {
 public:
  WalletWatch() : dollars_(Dollars()), owned_(Owned()) {}

  // Empty while everything adds up.
  std::optional<std::string> AfterFrame() {
    const std::int32_t dollars = Dollars();
    const std::vector<bool> owned = Owned();
    std::optional<std::string> fault;
    if (dollars < 0) fault = "the wallet holds " + std::to_string(dollars) + " dollars";
    for (int car = 0; car < kCars && !fault; ++car) {
      if (owned[car] == owned_[car]) continue;
      ++purchases_;
      if (!owned[car]) {
        fault = "car " + std::to_string(car) + " stopped being owned";
      } else if (dollars_ - dollars != content::kCarSpecs[car].price) {
        fault = "car " + std::to_string(car) + " cost " + std::to_string(dollars_ - dollars) +
                " dollars, its price is " + std::to_string(content::kCarSpecs[car].price);
      }
    }
    dollars_ = dollars;
    owned_ = owned;
    return fault;
  }
  long Purchases() const { return purchases_; }

 private:
  static std::int32_t Dollars() { return engine::Preferences::GetInt("Dollars"); }
  static std::vector<bool> Owned() {
    std::vector<bool> owned;
    for (int car = 0; car < kCars; ++car)
      owned.push_back(engine::Preferences::GetInt("BoughtCar" + std::to_string(car)) == 1);
    return owned;
  }

  std::int32_t dollars_;
  std::vector<bool> owned_;
  long purchases_ = 0;
};

struct Options {
  long frames = 100000;
  unsigned seed = 1;
  double growthMegabytes = 8;
};

int Fail(long frame, const std::string& why) {
  std::cerr << "monkey run: frame " << frame << ": " << why << '\n';
  return 1;
}

int Run(const Options& options) {
  engine::Engine::Reset();
  engine::Log::Clear();
  engine::Input::SetScreenSize(kScreen);
  engine::Culture::ResetCurrent();
  engine::DeviceClock::Reset();
  engine::BrowserOpener::SetRecordOnly(true);
  std::vector<std::string> errors;
  const int sink = engine::Log::AddSink([&errors](const engine::LogLine& line) {
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  });
  engine::SetAssertHandler([](const std::string& message) {
    engine::Log::Error("assertion failed: " + message);
    throw std::logic_error("assertion failed: " + message);
  });

  const app::TempFolder folder("monkey-run-");
  app::GameSession session(folder.Path() / "prefs.db",
                           {.probeUrl = "http://127.0.0.1:9/",
                            .analyticsFile = (folder.Path() / "analytics.jsonl").string()});
  engine::Preferences::SetInt("Dollars", kStartDollars);
  engine::SceneManager::LoadNow(content::kFirstScene);

  Monkey monkey(options.seed);
  WalletWatch wallet;
  std::vector<std::string> scenes{content::kFirstScene};  // every scene shown, as first seen
  long switches = 0;
  const long warmUp = options.frames / 5;
  std::size_t settled = 0, peak = 0;
  const auto started = std::chrono::steady_clock::now();
  for (long frame = 1; frame <= options.frames; ++frame) {
    const engine::Scene* before = engine::SceneManager::Active();
    monkey.Act();
    engine::Http().WaitForInFlight(std::chrono::seconds(10));
    try {
      engine::Engine::Step(kStep);
    } catch (const std::exception& error) {
      return Fail(frame, std::string("a frame broke off: ") + error.what());
    }
    if (!errors.empty()) return Fail(frame, "engine error: " + errors.front());
    if (auto fault = wallet.AfterFrame()) return Fail(frame, *fault);
    if (const engine::Scene* now = engine::SceneManager::Active(); now && now != before) {
      monkey.LetGo();
      ++switches;
      if (std::ranges::find(scenes, now->Name()) == scenes.end()) scenes.push_back(now->Name());
    }
    // The log and the recording browser keep what a run did for its checks; a long session
    // must not pile them up.
    engine::Log::Clear();
    engine::BrowserOpener::ClearOpened();
    if (frame == warmUp) settled = AllocatedBytes();
    if (frame > warmUp) peak = std::max(peak, AllocatedBytes());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const double growth = (static_cast<double>(peak) - static_cast<double>(settled)) / (1 << 20);

  std::cout << "monkey run: " << options.frames << " frames in " << seconds << " s, seed "
            << options.seed << "; " << monkey.Presses() << " presses, " << monkey.AdsEnded()
            << " ads ended, " << monkey.Drives() << " drives, " << wallet.Purchases()
            << " cars bought; " << switches << " scene switches through";
  for (const auto& name : scenes) std::cout << ' ' << name;
  std::cout << "; memory after warm-up " << settled / 1024 << " KiB, at most " << growth
            << " MiB more\n";
  engine::Log::RemoveSink(sink);
  if (growth > options.growthMegabytes)
    return Fail(options.frames, "memory grew by " + std::to_string(growth) + " MiB after warm-up");
  if (auto failure = session.Close()) return Fail(options.frames, "saving failed: " + *failure);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Plays the game at random for a number of frames and checks that it holds up.",
               "monkey-run");
  Options options;
  cli.add_option("--frames", options.frames, "Frames to play")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  cli.add_option("--seed", options.seed, "Seed of the random player")->capture_default_str();
  cli.add_option("--max-growth", options.growthMegabytes,
                 "Megabytes memory may grow by after the first fifth of the frames")
      ->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  return Run(options);
}
