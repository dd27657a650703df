/*
 * Feeds hand-built SDL events through WindowInput::Handle and reads the outcome from the engine's
 * global Input state. A press is offered to a shown ad or banner first, and only one they do not
 * take becomes a pointer of the game. Flags for "this frame" last until Input::EndFrame, whereas
 * held keys, touches and pad axes stay until a release, a loss of focus or the pad's removal. The
 * free functions for names, coordinates and frame time are tested directly, without events.
 */
#include <gtest/gtest.h>

#include "app/platform/sdl/WindowInput.h"
#include "app/render/AdOverlay.h"
#include "app/render/FrameClock.h"
#include "render/RenderFixture.h"

namespace test {
namespace {

using app::platform::KeyName;
using app::platform::PointerInPicture;
using engine::Input;

TEST(KeyNameTest, NamesTheKeysTheGameReadsAndNoOthers) {
  const std::pair<SDL_Keycode, const char*> named[] = {
      {SDLK_LEFT, "left"},   {SDLK_RIGHT, "right"}, {SDLK_UP, "up"}, {SDLK_DOWN, "down"},
      {SDLK_SPACE, "space"}, {SDLK_a, "a"},         {SDLK_w, "w"},   {SDLK_z, "z"}};
  for (const auto& [key, name] : named) EXPECT_EQ(KeyName(key), name);
  // A key the game does not read gives an empty result, not an empty name or a made-up one.
  for (const SDL_Keycode key : {SDLK_F1, SDLK_LSHIFT, SDLK_0, SDLK_ESCAPE})
    EXPECT_FALSE(KeyName(key)) << key;
}

TEST(PointerInPictureTest, TurnsTopLeftWindowPointsIntoBottomLeftPicturePixels) {
  struct Case {
    int x, y;
    Vec2 window, picture, expected;
  };
  const Case cases[] = {
      {0, 0, {1280, 720}, {1280, 720}, {0.5f, 719.5f}},        // top-left pixel
      {1279, 719, {1280, 720}, {1280, 720}, {1279.5f, 0.5f}},  // bottom-right pixel
      {640, 360, {1280, 720}, {2560, 1440}, {1281, 719}},      // twice as many pixels as points
      {10, 10, {0, 0}, {100, 100}, {10.5f, -10.5f}},           // no size yet: nothing divides by 0
  };
  for (const Case& c : cases) {
    const Vec2 at = PointerInPicture(c.x, c.y, c.window, c.picture);
    EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.x << "," << c.y;
  }
}

TEST(FrameClockTest, FrameTimeIsHeldBetweenNothingAndATenthOfASecond) {
  EXPECT_FLOAT_EQ(app::render::ClampFrameDelta(1.0 / 60), 1.0f / 60);
  // A long stall must not become one huge game step.
  EXPECT_FLOAT_EQ(app::render::ClampFrameDelta(3), app::render::kLongestFrame);
  // A clock that steps back gives no time at all, so the game never runs backwards.
  EXPECT_FLOAT_EQ(app::render::ClampFrameDelta(-0.01), 0);
}

class WindowInputTest : public RenderFixture {
 protected:
  // Serves as both the window's and the picture's size, so one point is one pixel in the event
  // tests.
  static constexpr Vec2 kSize{1280, 720};

  // The result is Handle's: true means the program was asked to stop.
  bool Send(const SDL_Event& event) { return input_.Handle(event, kSize, kSize); }
  bool Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    // The empty braces zero the event, so its device id is 0 and not the one SDL gives to mouse
    // events made from touches, which would be dropped.
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return Send(event);
  }
  bool Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return Send(event);
  }

  // A finger of the touchscreen `device`, at fractions of the window.
  bool Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return Send(event);
  }

  // One object handles all events of a test, because it has to remember between them which finger
  // holds which touch number.
  app::platform::WindowInput input_;
};

TEST_F(WindowInputTest, TheLeftButtonPressesAndReleasesThePointerWhereItIs) {
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 700, SDL_BUTTON_RIGHT);
  EXPECT_FALSE(Input::PointerHeld());
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 700);
  EXPECT_TRUE(Input::PointerPressedThisFrame());
  // 700 + 0.5 from the top is 720 - 700.5 = 19.5 from the bottom.
  EXPECT_EQ(Input::PointerPosition(), Vec2(100.5f, 19.5f));
  Mouse(SDL_MOUSEBUTTONUP, 110, 700);
  EXPECT_TRUE(Input::PointerReleasedThisFrame());
  EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(WindowInputTest, MotionMovesAndTheWheelScrolls) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 20;
  motion.motion.y = 30;
  Send(motion);
  EXPECT_EQ(Input::PointerPosition(), Vec2(20.5f, 689.5f));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  Send(wheel);
  wheel.wheel.y = 1;
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Send(wheel);
  // Turns within a frame add up, and a flipped wheel counts with the opposite sign: 2 - 1 = 1.
  EXPECT_FLOAT_EQ(Input::ScrollDelta(), 1);
}

TEST_F(WindowInputTest, KeysGoByNameRepeatsAreIgnoredAndLosingFocusReleasesThem) {
  Key(SDL_KEYDOWN, SDLK_UP);
  EXPECT_TRUE(Input::KeyPressedThisFrame("up"));
  // Ends the frame so that the first press no longer counts as new; otherwise the check after the
  // repeat could not tell the two apart.
  Input::EndFrame();
  Key(SDL_KEYDOWN, SDLK_UP, true);
  EXPECT_FALSE(Input::KeyPressedThisFrame("up"));
  Key(SDL_KEYDOWN, SDLK_SPACE);
  Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The window may never see the key-up or button-up that happens while another one has the focus,
  // so everything held is let go at once.
  Send(focus);
  EXPECT_FALSE(Input::KeyHeld("up"));
  EXPECT_FALSE(Input::KeyHeld("space"));
  EXPECT_FALSE(Input::PointerHeld());
}

// SDL's finger ids are any numbers; the game's touches are 1..5, handed out as fingers
// touch down and freed as they lift.
TEST_F(WindowInputTest, FingersBecomeTouchesOneToFiveInPicturePixels) {
  Finger(SDL_FINGERDOWN, 900, 0.25f, 0.75f);
  Finger(SDL_FINGERDOWN, 41, 0.5f, 0.5f);
  EXPECT_TRUE(Input::PointerPressedThisFrame(1));
  // Fractions are scaled without a half pixel and y is flipped: 0.25 * 1280 = 320 and (1 - 0.75) *
  // 720 = 180.
  EXPECT_EQ(Input::PointerPosition(1), Vec2(320, 180));
  EXPECT_EQ(Input::PointerPosition(2), Vec2(640, 360));
  EXPECT_FALSE(Input::PointerHeld(Input::kMouse)) << "a finger is not the mouse";
  Finger(SDL_FINGERMOTION, 41, 1, 0);
  EXPECT_EQ(Input::PointerPosition(2), Vec2(1280, 720));
  Finger(SDL_FINGERUP, 900, 0.3f, 0.75f);
  EXPECT_TRUE(Input::PointerReleasedThisFrame(1));
  // The release carries its own position: the finger went down at 0.25 and lifts at 0.3, and 0.3 *
  // 1280 = 384.
  EXPECT_EQ(Input::PointerPosition(1), Vec2(384, 180));
  EXPECT_TRUE(Input::PointerHeld(2));
  // Clears the flags of touch 1, so the press seen on it next can only come from the new finger.
  Input::EndFrame();
  // The freed number goes to the next finger; the same finger id on another screen is
  // another finger.
  Finger(SDL_FINGERDOWN, 41, 0.1f, 0.1f, 8);
  EXPECT_TRUE(Input::PointerPressedThisFrame(1));
  // Touches 1 and 2 are taken, so fingers 1 to 3 get the numbers 3 to 5 and finger 4 finds none
  // free.
  for (SDL_FingerID more = 1; more <= 4; ++more) Finger(SDL_FINGERDOWN, more, 0.9f, 0.9f);
  EXPECT_EQ(Input::ActivePointers(), (std::vector<int>{1, 2, 3, 4, 5})) << "a sixth is left out";
  Finger(SDL_FINGERUP, 4, 0.9f, 0.9f);  // the sixth lifting changes nothing
  EXPECT_EQ(Input::ActivePointers(), (std::vector<int>{1, 2, 3, 4, 5}));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  // Losing the focus releases the touches as well, not only the mouse and the keys.
  for (int id = 1; id <= Input::kMaxTouches; ++id) EXPECT_FALSE(Input::PointerHeld(id)) << id;
}

// SDL makes up mouse events from touches and touches from the mouse; each input stays one
// pointer.
TEST_F(WindowInputTest, TheMouseSdlMakesUpFromAFingerAndTheFingerFromTheMouseAreDropped) {
  SDL_Event button{};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_LEFT;
  // SDL's mark for a mouse event made from a touch. The finger event brings the same input, so
  // taking both would count it twice.
  button.button.which = SDL_TOUCH_MOUSEID;
  button.button.x = 100;
  button.button.y = 100;
  Send(button);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.which = SDL_TOUCH_MOUSEID;
  motion.motion.x = 200;
  Send(motion);
  EXPECT_FALSE(Input::PointerHeld());
  // An accepted motion would have moved the pointer to x = 200.5.
  EXPECT_EQ(Input::PointerPosition(), Vec2(0, 0));
  // The opposite case: this device id marks a finger made from the mouse.
  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  EXPECT_TRUE(Input::ActivePointers().empty());
}

TEST_F(WindowInputTest, AFingerOnAnAdActsOnTheAdNotTheGame) {
  LoadUiScene();
  auto& ads = adkit::MediationManager::FromDefaultSettings();
  ads.Show(adkit::AdType::Interstitial);
  // The button's rectangle is measured from the top left, as SDL's coordinates are, so its centre
  // goes into the event without a flip.
  const Vec2 close = app::render::AdCloseButton(1280, 720).Center();
  Finger(SDL_FINGERDOWN, 3, close.x / 1280, close.y / 720);
  EXPECT_FALSE(Input::PointerHeld(1));
  Finger(SDL_FINGERUP, 3, close.x / 1280, close.y / 720);
  EXPECT_FALSE(app::render::AdOnScreen());
  Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
  // The finger that closed the ad used up no touch number, so the next press gets touch 1.
  EXPECT_TRUE(Input::PointerHeld(1));
}

TEST_F(WindowInputTest, ClosingTheWindowAsksToStop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(Send(quit));
  EXPECT_FALSE(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
}

TEST_F(WindowInputTest, WhileAnAdIsShownPressesMissTheGameAndItsCloseButtonClosesIt) {
  LoadUiScene();
  auto& ads = adkit::MediationManager::FromDefaultSettings();
  ads.Show(adkit::AdType::Interstitial);
  const auto close = app::render::AdCloseButton(1280, 720);
  const int x = static_cast<int>(close.Center().x), y = static_cast<int>(close.Center().y);

  // The handler below refers to this local, so it has to be removed before the test returns;
  // passing this as the key lets RemoveHandlers find it.
  int clicks = 0;
  ads.OnInterstitialClicked.Add(this, [&] { ++clicks; });
  Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);  // on the cover: a tap on the ad
  EXPECT_FALSE(Input::PointerHeld());
  Mouse(SDL_MOUSEBUTTONUP, 640, 360);
  // The click reaches its handler during DeliverEvents, so the count is read only afterwards.
  ads.DeliverEvents();
  EXPECT_EQ(clicks, 1);
  Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
  Mouse(SDL_MOUSEBUTTONUP, x, y);  // a press elsewhere that ends on the button
  // Neither a close nor a click: the press and the release must both fall on the close button to
  // close the ad.
  EXPECT_TRUE(app::render::AdOnScreen());
  ads.DeliverEvents();
  EXPECT_EQ(clicks, 1);

  Mouse(SDL_MOUSEBUTTONDOWN, x, y);
  EXPECT_FALSE(Input::PointerHeld());
  Mouse(SDL_MOUSEBUTTONUP, x, y);
  // The whole press and release belonged to the ad, and the game saw neither.
  EXPECT_FALSE(app::render::AdOnScreen());

  Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);  // the game has the pointer again
  EXPECT_TRUE(Input::PointerHeld());
  ads.RemoveHandlers(this);
}

TEST_F(WindowInputTest, AClickOnTheBannerGoesToTheBannerNotTheGame) {
  LoadUiScene();
  auto& ads = adkit::MediationManager::FromDefaultSettings();
  auto& banner = ads.GetBannerView(adkit::BannerSize::Standard);
  banner.SetPosition(adkit::BannerPosition::TopCenter);
  banner.SetActive(true);
  ads.DeliverEvents();
  int clicks = 0;
  banner.OnClicked.Add(this, [&](adkit::BannerView&) { ++clicks; });

  // SDL counts y from the top, so 10 is near the upper edge, where the banner sits, and 640 is the
  // middle of 1280.
  Mouse(SDL_MOUSEBUTTONDOWN, 640, 10);
  EXPECT_FALSE(Input::PointerHeld());
  Mouse(SDL_MOUSEBUTTONUP, 640, 10);
  ads.DeliverEvents();
  EXPECT_EQ(clicks, 1);
  banner.RemoveHandlers(this);
}

TEST_F(WindowInputTest, AGamepadsStickTriggersDPadAndAReachTheGameUntilThePadGoes) {
  auto axis = [this](Uint8 which, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = which;
    event.caxis.value = value;
    Send(event);
  };
  auto button = [this](Uint32 type, Uint8 which) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.button = which;
    Send(event);
  };
  axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  axis(SDL_CONTROLLER_AXIS_LEFTY, -16384);  // pushed up: SDL counts down
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);  // not used by the game
  // The raw range is uneven, -32768 to 32767, yet full left must come out as exactly -1; a plain
  // division by 32767 would overshoot.
  EXPECT_FLOAT_EQ(Input::Axis("LeftStickX"), -1);
  // The tolerance admits either divisor: 16384 / 32767 is about 0.50002 and 16384 / 32768 is 0.5.
  EXPECT_NEAR(Input::Axis("LeftStickY"), 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(Input::Axis("RightTrigger"), 1);
  EXPECT_FLOAT_EQ(Input::Axis("LeftTrigger"), 0);
  button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A);
  button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(Input::KeyPressedThisFrame("DPadLeft"));
  EXPECT_TRUE(Input::KeyHeld("PadA"));
  // Only A is released, so the D-pad direction is still held for the focus and removal checks.
  button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(Input::KeyHeld("PadA"));

  // Losing the window's focus leaves the pad alone; the pad going lets go of everything.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  EXPECT_TRUE(Input::KeyHeld("DPadLeft"));
  SDL_Event gone{};
  gone.type = SDL_CONTROLLERDEVICEREMOVED;
  gone.cdevice.which = 7;
  // The stick and the trigger were left deflected, and a removed pad sends no event to centre
  // them, so the removal itself must zero the axes and release the buttons.
  Send(gone);
  EXPECT_FALSE(Input::KeyHeld("DPadLeft"));
  EXPECT_FLOAT_EQ(Input::Axis("LeftStickX"), 0);
  EXPECT_FLOAT_EQ(Input::Axis("LeftStickY"), 0);
  EXPECT_FLOAT_EQ(Input::Axis("RightTrigger"), 0);
}

TEST(PadNamesTest, NamesThePadControlsTheGameReadsAndNoOthers) {
  using app::platform::PadAxisName;
  using app::platform::PadButtonName;
  EXPECT_EQ(PadButtonName(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), "DPadRight");
  EXPECT_EQ(PadButtonName(SDL_CONTROLLER_BUTTON_DPAD_UP), "DPadUp");
  EXPECT_EQ(PadButtonName(SDL_CONTROLLER_BUTTON_DPAD_DOWN), "DPadDown");
  EXPECT_EQ(PadButtonName(SDL_CONTROLLER_BUTTON_Y), "PadY");
  EXPECT_FALSE(PadButtonName(SDL_CONTROLLER_BUTTON_START));
  EXPECT_EQ(PadAxisName(SDL_CONTROLLER_AXIS_TRIGGERLEFT), "LeftTrigger");
  EXPECT_FALSE(PadAxisName(SDL_CONTROLLER_AXIS_RIGHTY));
  // The vertical stick axis changes sign, because SDL's positive end is down and the game's is up.
  EXPECT_FLOAT_EQ(app::platform::PadAxisValue(SDL_CONTROLLER_AXIS_LEFTY, 32767), -1);
  EXPECT_FLOAT_EQ(app::platform::PadAxisValue(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0), 0);
}

// A press that began before the ad appeared is released by the release, so the game is
// not left with a button held under the cover.
TEST_F(WindowInputTest, APressFromBeforeTheAdStillEnds) {
  LoadUiScene();
  Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
  ASSERT_TRUE(Input::PointerHeld());
  adkit::MediationManager::FromDefaultSettings().Show(adkit::AdType::Interstitial);
  // The release lands on the ad's cover, but the press went to the game. Sending it by position
  // alone would leave the pointer held after the button is up.
  Mouse(SDL_MOUSEBUTTONUP, 640, 360);
  EXPECT_FALSE(Input::PointerHeld());
}

}  // namespace
}  // namespace test
