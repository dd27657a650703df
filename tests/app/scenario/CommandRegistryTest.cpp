#include "app/scenario/CommandRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/scenario/Commands.h"
#include "app/scenario/ScriptError.h"

namespace app::scenario {
namespace {

using ::testing::HasSubstr;

void Nothing(const Arguments&, ScenarioContext&) {}

std::string FaultOf(const std::vector<std::string>& words) {
  try {
    FindScenarioCommand(words);
  } catch (const ScriptError& error) {
    return error.what();
  }
  return "found";
}

TEST(CommandRegistryTest, FindsCommandsByTheFirstWordAndChecksByTheSecond) {
  RegisterScenarioCommands();
  RegisterScenarioCommands();  // a second call changes nothing
  const ScenarioCommand& click = FindScenarioCommand({"click", "Press"});
  EXPECT_EQ(click.usage, "click PATH");
  EXPECT_EQ(click.words, 1u);
  const ScenarioCommand& text = FindScenarioCommand({"expect", "text", "Label", "x"});
  EXPECT_EQ(text.words, 2u);
  EXPECT_THAT(text.usage, HasSubstr("expect text PATH"));
}

TEST(CommandRegistryTest, UnknownWordsAreScriptErrorsThatListTheKnownOnes) {
  RegisterScenarioCommands();
  EXPECT_THAT(FaultOf({"jump"}), HasSubstr("unknown command \"jump\"; commands: "));
  EXPECT_THAT(FaultOf({"jump"}), HasSubstr("click"));
  EXPECT_THAT(FaultOf({"expect", "texts"}), HasSubstr("unknown check \"texts\"; checks: "));
  EXPECT_THAT(FaultOf({"expect"}), HasSubstr("expect what?"));
}

TEST(CommandRegistryTest, AWordCanBeRegisteredOnlyOnce) {
  RegisterScenarioCommands();
  EXPECT_THROW(RegisterScenarioCommand("click", "click PATH", Nothing), std::logic_error);
  EXPECT_THROW(RegisterScenarioCheck("text", "expect text", Nothing), std::logic_error);
  EXPECT_THROW(RegisterScenarioCommand("expect", "expect", Nothing), std::logic_error);
}

}  // namespace
}  // namespace app::scenario
