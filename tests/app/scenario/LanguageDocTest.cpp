// The language's reference describes every command a script can use, word for word as
// the command's usage is registered, so a command cannot come in without its documentation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "app/scenario/CommandRegistry.h"
#include "app/scenario/Commands.h"

namespace app::scenario {
namespace {

constexpr const char* kReference = "docs/scenario-language.md";

// The reference as its reader sees it: a table cell writes a bar inside code as "\|".
std::string ReadReference() {
  std::ifstream in(std::string(PG_SOURCE_DIR) + "/" + kReference);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (std::size_t at; (at = text.find("\\|")) != std::string::npos;) text.erase(at, 1);
  return text;
}

TEST(LanguageDocTest, DescribesEveryFormOfEveryRegisteredCommand) {
  RegisterScenarioCommands();
  const std::string reference = ReadReference();
  ASSERT_FALSE(reference.empty()) << "cannot read " << kReference;
  for (const ScenarioCommand* command : RegisteredScenarioCommands()) {
    for (const std::string& form : UsageForms(command->usage)) {
      EXPECT_THAT(reference, ::testing::HasSubstr("`" + form + "`"))
          << kReference << " does not describe `" << form
          << "`: write it there as it is registered in app/scenario";
    }
  }
}

}  // namespace
}  // namespace app::scenario
