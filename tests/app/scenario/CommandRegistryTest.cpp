/*
 * Checks the table that maps a script line's first words to a command, or to a check when the
 * first word is "expect". The table is shared by the whole process, so each test that reads it
 * registers the standard commands first and relies on repeated registration being harmless. Lookup
 * faults are ScriptErrors for the script's writer, while registering a word twice is a
 * std::logic_error for the programmer.
 */
#include "app/scenario/CommandRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "app/scenario/Commands.h"
#include "app/scenario/ScriptError.h"

namespace app::scenario {
namespace {

using ::testing::HasSubstr;

// Fills the handler parameter in registrations that are expected to throw.
void Nothing(const Arguments&, ScenarioContext&) {}

// Returns "found" when the lookup succeeds, which matches none of the expected messages.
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
  // The count of words that form the name: 1 for "click", 2 for "expect text". Arguments begin
  // after them.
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
  // "expect" cannot be registered as a command because it introduces the checks.
  EXPECT_THROW(RegisterScenarioCommand("expect", "expect", Nothing), std::logic_error);
}

TEST(CommandRegistryTest, AUsageListsItsFormsApartWithABar) {
  // Only a bar with spaces around it separates forms, so "ads x|y" stays whole while "ads finish |
  // ads close" becomes two.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"click PATH", {"click PATH"}},
      {"clock set TIME | clock add SECONDS", {"clock set TIME", "clock add SECONDS"}},
      // A bar inside a word is a choice within one form.
      {"expect banner shown|hidden", {"expect banner shown|hidden"}},
      {"ads finish | ads close | ads x|y", {"ads finish", "ads close", "ads x|y"}},
  };
  for (const auto& [usage, forms] : cases) EXPECT_EQ(UsageForms(usage), forms) << usage;
}

TEST(CommandRegistryTest, ListsEveryCommandThenEveryCheck) {
  RegisterScenarioCommands();
  std::vector<std::string> usages;
  for (const ScenarioCommand* command : RegisteredScenarioCommands())
    usages.push_back(command->usage);
  EXPECT_THAT(usages, ::testing::Contains("click PATH"));
  // This also guards the last expectation: with no check in the list, firstCheck would be the end
  // and all_of would pass on an empty range.
  EXPECT_THAT(usages, ::testing::Contains("expect shown PATH"));
  const auto firstCheck = std::find_if(usages.begin(), usages.end(), [](const std::string& usage) {
    return usage.starts_with("expect ");
  });
  EXPECT_TRUE(std::all_of(firstCheck, usages.end(),
                          [](const std::string& usage) { return usage.starts_with("expect "); }));
}

}  // namespace
}  // namespace app::scenario
