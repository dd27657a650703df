// Libraries opened at run time: what is missing is named, with the package to install.
#include "engine/services/SharedLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using engine::LibraryMissing;
using engine::SharedLibrary;
using testing::AllOf;
using testing::HasSubstr;

TEST(SharedLibraryTest, BindsAFunctionOfAnInstalledLibrary) {
  const SharedLibrary zlib("libz.so.1", "zlib1g");
  // The pointer's type states the signature; Bind() fills it from the symbol's name.
  const char* (*version)() = nullptr;
  zlib.Bind(version, "zlibVersion");
  ASSERT_NE(version, nullptr);
  // The version text of zlib 1.x starts with its major number.
  EXPECT_EQ(version()[0], '1');
}

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsNamedWithItsPackage) {
  try {
    SharedLibrary("libparking-game-none.so.9", "parking-game-none");
    // Reached only if the constructor does not throw, so a missing exception fails the test.
    ADD_FAILURE() << "opened a library that does not exist";
  } catch (const LibraryMissing& missing) {
    EXPECT_THAT(missing.what(), AllOf(HasSubstr("cannot load libparking-game-none.so.9"),
                                      HasSubstr("apt-get install parking-game-none")));
  }
  // The library itself loads here, so the exception below can only come from the missing function.
  const SharedLibrary zlib("libz.so.1", "zlib1g");
  void (*none)() = nullptr;
  try {
    zlib.Bind(none, "parking_game_none");
    ADD_FAILURE() << "bound a function the library lacks";
  } catch (const LibraryMissing& missing) {
    EXPECT_THAT(missing.what(),
                AllOf(HasSubstr("libz.so.1 lacks parking_game_none"), HasSubstr("zlib1g")));
  }
  // The failed Bind() leaves the caller's pointer null, not half set.
  EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace test
