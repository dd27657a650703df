// Two thumbs on the real window. Xvfb has no touchscreen, so the test queues SDL's finger
// events itself: the window's per-frame hook (PlayOptions::beforeFrame) pushes them with
// SDL_PushEvent into the window's own event queue, where the window reads them as it
// reads a touchscreen's. In level 1, one finger holds the gas pedal while another takes
// the steering wheel at its top and drags it a quarter turn to the right.
//
// The window runs in a child process, on an X server of the test's own: SDL keeps some
// allocations to the end of a process, which a sanitizer build would report as leaks of
// the test's.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "app/TempFolder.h"
#include "app/Window.h"
#include "app/platform/sdl/SdlLibrary.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/PointerCast.h"
#include "window/Program.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// What the child saw after two seconds of both fingers down.
struct Drive {
  float kmh = 0;
  float yawDegrees = 0;
};

// A control's rectangle at fractions of it, as SDL gives a finger: fractions of the
// window, from its top-left corner.
engine::Vec2 FingerAt(const std::string& control, engine::Vec2 fraction) {
  const engine::SceneObject* object = engine::SceneManager::Active()->Find(control);
  const auto rect = object ? engine::ScreenRectOf(*object) : std::nullopt;
  if (!rect) throw std::runtime_error("no " + control + " on the screen");
  const engine::Vec2 screen = engine::Input::ScreenSize();
  return {(rect->x + fraction.x * rect->width) / screen.x,
          1 - (rect->y + fraction.y * rect->height) / screen.y};
}

void PushFinger(Uint32 type, SDL_FingerID finger, engine::Vec2 at) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = at.x;
  event.tfinger.y = at.y;
  app::platform::Sdl().PushEvent(&event);
}

// The frames of the two thumbs, one step per frame of the window, from level 1's load.
class TwoThumbs {
 public:
  explicit TwoThumbs(const std::filesystem::path& result) : result_(result) {}

  void operator()() {
    if (!loadedAt_) {
      engine::SceneManager::LoadNow("City");
      loadedAt_ = engine::Time::Now();
      return;
    }
    const double since = engine::Time::Now() - *loadedAt_;
    if (!pressedAt_ && since >= 0.5) {
      PushFinger(SDL_FINGERDOWN, kGas, FingerAt("GasPedal", {0.5f, 0.5f}));
      PushFinger(SDL_FINGERDOWN, kWheel, FingerAt("SteeringWheel", {0.5f, 0.9f}));
      pressedAt_ = engine::Time::Now();
    } else if (pressedAt_ && !turned_) {
      PushFinger(SDL_FINGERMOTION, kWheel, FingerAt("SteeringWheel", {0.9f, 0.5f}));
      turned_ = true;
    } else if (turned_ && !done_ && engine::Time::Now() - *pressedAt_ >= 2) {
      Record();
      PushFinger(SDL_FINGERUP, kGas, FingerAt("GasPedal", {0.5f, 0.5f}));
      PushFinger(SDL_FINGERUP, kWheel, FingerAt("SteeringWheel", {0.9f, 0.5f}));
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      app::platform::Sdl().PushEvent(&quit);
      done_ = true;
    }
  }

 private:
  static constexpr SDL_FingerID kGas = 31, kWheel = 7;

  void Record() const {
    const engine::SceneObject* car = engine::SceneManager::Active()->Find("PlayerCar");
    const auto* body = car ? car->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) return;
    const float speed = glm::dot(body->Velocity(), car->GetTransform().Forward()) * 3.6f;
    std::ofstream(result_) << speed << ' ' << car->GetTransform().EulerAngles().y << '\n';
  }

  std::filesystem::path result_;
  std::optional<double> loadedAt_, pressedAt_;
  bool turned_ = false, done_ = false;
};

// Plays the window in a child process; its exit status, -1 when it did not end in time.
int PlayInChild(const std::string& display, const std::filesystem::path& folder) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    app::PlayOptions options;
    options.store = (folder / "prefs.db").string();
    options.probeUrl = kClosedPort;
    options.controlType = 0;  // the steering wheel and the pedals
    options.mute = true;
    options.beforeFrame = TwoThumbs(folder / "drive.txt");
    // No exit handlers: the parent's test state is not the child's to tear down.
    _exit(app::RunWindow(options));
  }
  int status = 0;
  const bool ended = WaitUntil([&] { return waitpid(child, &status, WNOHANG) == child; }, 90s);
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(TouchWindowTest, TwoFingersHoldTheGasPedalAndTurnTheWheelAtOnce) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is missing; scripts/test.sh installs it";
  const app::TempFolder folder("touch-window-");
  VirtualScreen screen;
  const std::string display = screen.WaitForDisplay(10s);
  ASSERT_FALSE(display.empty()) << "Xvfb did not come up:\n" << screen.Output();

  EXPECT_EQ(PlayInChild(display, folder.Path()), 0);
  Drive drive;
  ASSERT_TRUE(std::ifstream(folder.Path() / "drive.txt") >> drive.kmh >> drive.yawDegrees)
      << "the window never got to two seconds of both fingers down";
  // Level 1's car starts facing +z (yaw 0); turning right raises the yaw.
  EXPECT_GE(drive.kmh, 5) << "the gas pedal was not held";
  EXPECT_GE(drive.yawDegrees, 10) << "the wheel was not turned right";
  EXPECT_LE(drive.yawDegrees, 90);
}

}  // namespace
}  // namespace test
