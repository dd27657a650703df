/*
 * Checks where ResolveStorePath places the preference store: the explicit option comes first, then
 * the program's own variable, then a path under XDG_DATA_HOME, then one under HOME. Each case
 * swaps the process environment through a scoped guard, so results don't depend on the machine and
 * cases don't leak into each other. The last test covers the exception thrown when no source gives
 * a place.
 */
#include "engine/prefs/StorePath.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>

namespace {

// A program of no name in particular: the engine knows none.
const engine::StoreLocation kToy{.variable = "TOY_STORE", .folder = "toy"};

constexpr const char* kVariables[] = {"TOY_STORE", "XDG_DATA_HOME", "HOME"};

// Sets the variables for one case and puts the old values back afterwards.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::map<std::string, std::string>& values) {
    // All three variables are cleared, not just those in values, so a case that omits HOME really
    // runs without it. The old value is copied into a string before unsetenv, which may invalidate
    // getenv's pointer.
    for (const char* name : kVariables) {
      if (const char* old = getenv(name)) saved_[name] = old;
      unsetenv(name);
    }
    for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    // A variable that was unset before has no entry in saved_, so without this clearing it would
    // keep the case's value.
    for (const char* name : kVariables) unsetenv(name);
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }

 private:
  std::map<std::string, std::string> saved_;
};

struct PathCase {
  std::string name;
  std::optional<std::string> option;
  std::map<std::string, std::string> environment;
  std::string expected;
};

TEST(ResolveStorePath, PicksTheFirstPlaceGiven) {
  const std::map<std::string, std::string> all = {
      {"TOY_STORE", "/env/store.db"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
  const std::vector<PathCase> cases = {
      {"option first", "cli.db", all, "cli.db"},
      {"then the variable", std::nullopt, all, "/env/store.db"},
      {"then the data home",
       std::nullopt,
       {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}},
       "/xdg/toy/prefs.db"},
      {"then home", std::nullopt, {{"HOME", "/home/p"}}, "/home/p/.local/share/toy/prefs.db"},
      {"empty values count as unset",
       "",
       {{"TOY_STORE", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
       "/home/p/.local/share/toy/prefs.db"},
      {"relative data home is ignored",
       std::nullopt,
       {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}},
       "/home/p/.local/share/toy/prefs.db"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnvironment environment(c.environment);
    EXPECT_EQ(engine::ResolveStorePath(c.option, kToy), std::filesystem::path(c.expected));
  }
}

TEST(ResolveStorePath, FailsWhenNothingGivesAPlace) {
  ScopedEnvironment environment({});
  try {
    engine::ResolveStorePath(std::nullopt, kToy);
    // Reached only when nothing was thrown; without it the test would pass silently.
    ADD_FAILURE() << "no place, yet a path";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "cannot tell where to keep preferences: set TOY_STORE, XDG_DATA_HOME or HOME");
  }
}

}  // namespace
