/*
 * Checks which addresses BrowserOpener accepts, what it records and how it starts the system's
 * launcher. The opener keeps its record-only switch and its list of opened addresses in static
 * state, so the base fixture resets both around each test. The launch fixture turns record-only
 * off and controls PATH, so that a script in a temporary folder, or nothing at all, is found as
 * xdg-open.
 */
#include "engine/services/BrowserOpener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace engine {
namespace {

class BrowserOpenerTest : public testing::Test {
 protected:
  void SetUp() override {
    BrowserOpener::SetRecordOnly(true);
    BrowserOpener::ClearOpened();
  }
  void TearDown() override {
    // A derived fixture may have turned real launching on; switching it off again keeps later
    // tests from starting a browser.
    BrowserOpener::SetRecordOnly(true);
    BrowserOpener::ClearOpened();
  }
};

TEST_F(BrowserOpenerTest, RefusesEverythingButWebAddresses) {
  for (const char* url :
       {"javascript:alert(1)", "file:///etc/passwd", "http://a b", "https://example.com/\npath",
        "https://example.com/\tx", "http://example.com/\x7f", "ftp://example.com/", "example.com",
        "http:/example.com", "http://", "https:///etc/passwd", "", "mailto:someone@example.com",
        " https://example.com"}) {
    SCOPED_TRACE(url);
    const BrowserOpener::Result result = BrowserOpener::Open(url);
    EXPECT_FALSE(result.opened);
    EXPECT_NE(result.reason, "");
  }
  EXPECT_TRUE(BrowserOpener::Opened().empty());
}

TEST_F(BrowserOpenerTest, RecordsAcceptedAddressesInOrderWhenRecordOnly) {
  // The scheme matches in any letter case, and the record keeps the text as given: "HTTPS" is not
  // lowered and "$(x)" is not escaped.
  const char* accepted[] = {"https://example.com/privacy", "http://example.com/?a=1&b=$(x)",
                            "HTTPS://example.com/"};
  for (const char* url : accepted) {
    SCOPED_TRACE(url);
    const BrowserOpener::Result result = BrowserOpener::Open(url);
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.reason, "");
  }
  EXPECT_EQ(BrowserOpener::Opened(),
            (std::vector<std::string>(std::begin(accepted), std::end(accepted))));
  BrowserOpener::ClearOpened();
  EXPECT_TRUE(BrowserOpener::Opened().empty());
}

// Puts a stand-in `xdg-open` first on PATH that writes its arguments to a file, so the test
// sees exactly what the opener started, without a browser.
class BrowserLaunchTest : public BrowserOpenerTest {
 protected:
  void SetUp() override {
    BrowserOpenerTest::SetUp();
    // Has to follow the base SetUp, which turns record-only on.
    BrowserOpener::SetRecordOnly(false);
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/browser-opener-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    if (const char* path = std::getenv("PATH")) savedPath_ = path;
  }
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    std::filesystem::remove_all(folder_);
    BrowserOpenerTest::TearDown();
  }

  void InstallStandIn() {
    const std::filesystem::path script = folder_ / "xdg-open";
    // The script prints the argument count and then each argument, all followed by a bar, so a
    // single argument x gives "1|x|". It writes to a ".part" name and renames it at the end, so
    // once the arguments file exists its text is complete.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \""
                          << ArgumentsFile().string() << ".part\"\nmv \""
                          << ArgumentsFile().string() << ".part\" \"" << ArgumentsFile().string()
                          << "\"\n";
    chmod(script.c_str(), 0755);
    // The old PATH stays behind the folder because the script itself needs mv.
    setenv("PATH", (folder_.string() + ":" + savedPath_).c_str(), 1);
  }
  std::filesystem::path ArgumentsFile() const { return folder_ / "arguments"; }

  std::string WaitForArguments() const {
    // The launcher runs as its own process, so the result is polled for up to 500 times 10 ms, or
    // 5 seconds. On a timeout the text is empty and the caller's comparison fails.
    for (int i = 0; i < 500 && !std::filesystem::exists(ArgumentsFile()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::stringstream text;
    text << std::ifstream(ArgumentsFile()).rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
  std::string savedPath_;
};

TEST_F(BrowserLaunchTest, StartsXdgOpenWithTheAddressAsItsOnlyArgument) {
  InstallStandIn();
  // Characters a shell would act on reach the program untouched.
  const std::string url = "https://example.com/?q=$(touch%20x)&r=`id`;echo";
  const BrowserOpener::Result result = BrowserOpener::Open(url);
  ASSERT_TRUE(result.opened) << result.reason;
  EXPECT_EQ(WaitForArguments(), "1|" + url + "|");
  EXPECT_EQ(BrowserOpener::Opened(), std::vector<std::string>{url});
}

TEST_F(BrowserLaunchTest, ReportsAMissingLauncher) {
  setenv("PATH", folder_.c_str(), 1);  // an empty folder: no xdg-open anywhere
  const BrowserOpener::Result result = BrowserOpener::Open("https://example.com/");
  EXPECT_FALSE(result.opened);
  EXPECT_NE(result.reason.find("xdg-open"), std::string::npos) << result.reason;
  // A failed launch leaves no record, just like a refused address.
  EXPECT_TRUE(BrowserOpener::Opened().empty());
}

}  // namespace
}  // namespace engine
