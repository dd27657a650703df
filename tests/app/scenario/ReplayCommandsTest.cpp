// The commands a recorded session needs refuse what no window gives, with the reason and
// the usage, before anything happens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"
#include "app/scenario/ScriptError.h"
#include "app/scenario/Tokenizer.h"
#include "engine/Engine.h"
#include "engine/Input.h"

namespace app::scenario {
namespace {

// Runs each line the way a script would, by splitting it, finding its command and calling the
// handler, and expects a ScriptError that holds both the reason and the command's usage.
TEST(ReplayCommandsTest, ArgumentsNoWindowGivesAreScriptErrors) {
  RegisterScenarioCommands();
  // Starts from fresh engine state, so the checks after the loop show what the refused lines did.
  engine::Engine::Reset();
  std::ostringstream out, err;
  ScenarioContext context("test.scn", 1.0f / 60, {1280, 720}, out, err);
  // 1e-50 is a valid double but lies below the smallest 32-bit float, and 0x360 is a size with no
  // width.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"frame 1.5", "a frame lasts 0 to 1 second"},
      {"frame -0.01", "a frame lasts 0 to 1 second"},
      {"frame 1e-50", "is not a 32-bit float"},
      {"frame", "too few arguments"},
      {"screen 640", "\"640\" is not WxH"},
      {"screen 0x360", "is not WxH"},
      {"axis LeftStick 0.5", "\"LeftStick\" is not a gamepad axis: LeftStickX, LeftStickY"},
      {"axis LeftStickX 1.5", "an axis reads -1 to 1"},
      {"axis LeftStickX", "too few arguments"},
  };
  for (const auto& [line, reason] : cases) {
    SCOPED_TRACE(line);
    const auto words = SplitWords(line);
    const ScenarioCommand& command = FindScenarioCommand(words);
    try {
      command.handler(Arguments(words, command.words, command.usage), context);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const ScriptError& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(reason));
      EXPECT_THAT(error.what(), ::testing::HasSubstr(command.usage));
    }
  }
  // No refused line may leave a trace: neither a changed screen size nor an axis value, even where
  // the axis name was right and only its value was out of range.
  EXPECT_EQ(engine::Input::ScreenSize(), engine::Vec2(1280, 720));
  EXPECT_TRUE(engine::Input::Axes().empty());
}

}  // namespace
}  // namespace app::scenario
