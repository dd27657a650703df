// Who may write a store file: one game process at a time, and nobody when the file or its
// folder cannot be written. Other processes run in forked children.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "PrefsTestFolder.h"
#include "app/PrefsCommand.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using engine::PreferenceStoreError;
using engine::PreferenceStoreInUse;
using prefs_test::ReadBytes;
using prefs_test::TempFolder;

// A child process that opens the store, commits what `write` sets and then holds the
// store open until killed.
class Holder {
 public:
  // The pipe is a handshake: the child sends one byte after its commit succeeds, and the parent
  // blocks until it arrives. Once the constructor returns without a failure, the store is open in
  // the child and its data is committed.
  Holder(const fs::path& file, void (*write)(PreferenceStore&)) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      auto [store, warning] = PreferenceStore::Open(file);
      write(store);
      // A returned value means the commit failed. The child leaves through _exit so that it never
      // runs the parent's test cleanup or goes on with the remaining tests.
      if (store.Commit()) _exit(2);
      const char ready = 1;
      if (::write(fds[1], &ready, 1) != 1) _exit(3);
      pause();
      _exit(0);
    }
    // Without this, a child that died early would leave the read below waiting forever, as the
    // parent itself would still hold a write end. With it, the read returns 0 and the check fails.
    close(fds[1]);
    char ready = 0;
    EXPECT_EQ(read(fds[0], &ready, 1), 1) << "the holder did not open the store";
    close(fds[0]);
  }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;
  ~Holder() { Kill(); }

  void Kill() {
    // Makes a second call, such as the one from the destructor, do nothing. It also covers a
    // failed fork, where passing -1 to kill would signal every process it may reach.
    if (pid_ <= 0) return;
    // SIGKILL cannot be caught, so the child's store gets no chance to close. Waiting for the
    // child ensures it is gone before the file is opened again.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};

void WriteMoney(PreferenceStore& store) {
  store.SetInt("Dollars", 5000);
}

TEST(StoreInUse, ASecondGameProcessIsRefusedAndWritesNothing) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  Holder holder(file, WriteMoney);
  // Taken while the holder runs, so any companion files it keeps are part of the expected listing.
  const auto names = folder.Names();
  const std::string bytes = ReadBytes(file);

  try {
    // The open itself should throw, so the write is never reached; if it does not throw, the next
    // line reports the failure.
    PreferenceStore::Open(file).store.SetInt("Dollars", 100);
    ADD_FAILURE() << "a second process opened the store in use";
  } catch (const PreferenceStoreInUse& error) {
    EXPECT_NE(std::string(error.what()).find("in use by another process"), std::string::npos)
        << error.what();
    EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
  }
  EXPECT_EQ(folder.Names(), names);
  EXPECT_EQ(ReadBytes(file), bytes);
}

TEST(StoreInUse, TheReadingToolStillReadsIt) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  Holder holder(file, WriteMoney);
  std::ostringstream out, err;
  EXPECT_EQ(app::RunPrefsCommand(file.string(), false, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("5000"), std::string::npos) << out.str();
}

TEST(StoreInUse, AKilledHolderLeavesNoStaleLock) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  Holder holder(file, WriteMoney);
  holder.Kill();
  auto [store, warning] = PreferenceStore::Open(file);
  // An abrupt end of the holder must not be reported as a problem with the file.
  EXPECT_EQ(warning, std::nullopt);
  EXPECT_EQ(store.GetInt("Dollars", 0), 5000);
}

// What an unprivileged process sees when it opens the store: the error text, or "" when it
// opened. Root ignores file modes, so as root the child first becomes nobody.
std::string OpenAsUnprivileged(const fs::path& file) {
  int fds[2];
  if (pipe(fds) != 0) ADD_FAILURE() << "pipe failed";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // Groups must be dropped before the user id, because after setuid the process no longer has
    // the right to change them.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      _exit(3);
    std::string outcome;
    try {
      auto opened = PreferenceStore::Open(file);
      opened.store.SetInt("Dollars", 1);
      // Closing explicitly turns a failed commit into text the parent can check.
      if (auto failure = opened.store.Close()) outcome = "opened, then: " + *failure;
    } catch (const PreferenceStoreError& error) {
      outcome = error.what();
    }
    // Success is sent as the word "opened", so an empty result means that the child reported
    // nothing.
    if (outcome.empty()) outcome = "opened";
    if (write(fds[1], outcome.data(), outcome.size()) < 0) _exit(4);
    _exit(0);
  }
  close(fds[1]);
  std::string outcome;
  char buffer[512];
  // Reads until end of file, which comes once the child has exited and the parent's own write end
  // is closed.
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) outcome.append(buffer, got);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  return outcome;
}

// Does nothing unless run as root: otherwise the files already belong to the user the child runs
// as.
void GiveToUnprivileged(const fs::path& path) {
  if (geteuid() == 0 && chown(path.c_str(), 65534, 65534) != 0) ADD_FAILURE() << "chown failed";
}

TEST(ReadOnlyStore, FileAndFolderAreRefusedAlikeWithAFixAndNothingMoved) {
  struct Case {
    std::string name;
    fs::perms folderMode, fileMode;
  };
  // Execute permission on a folder still lets a process reach the files inside, while the missing
  // write permission stops it from creating or renaming any.
  const fs::perms rx = fs::perms::owner_read | fs::perms::owner_exec;
  const std::vector<Case> cases = {
      {"read-only file", rx | fs::perms::owner_write, fs::perms::owner_read},
      {"read-only folder", rx, fs::perms::owner_read | fs::perms::owner_write},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder parent;
    const auto folder = parent / "saves";
    const auto file = folder / "prefs.db";
    PreferenceStore::Open(file).store.SetInt("Dollars", 5000);
    // The temporary folder is private to its owner, so others need execute permission to pass
    // through to "saves".
    fs::permissions(parent.path(), fs::perms::owner_all | fs::perms::others_exec);
    GiveToUnprivileged(folder);
    GiveToUnprivileged(file);
    // Modes are tightened only after the store has been created and handed over.
    fs::permissions(file, c.fileMode);
    fs::permissions(folder, c.folderMode);
    const std::string bytes = ReadBytes(file);

    const std::string outcome = OpenAsUnprivileged(file);
    EXPECT_NE(outcome.find("cannot be written"), std::string::npos) << outcome;
    EXPECT_NE(outcome.find("writable"), std::string::npos) << outcome;
    // Gives back write permission, without which an ordinary user could not remove the folder's
    // contents during cleanup.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(ReadBytes(file), bytes);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    // No renamed copy and no companion file may appear beside the store.
    EXPECT_EQ(names, std::vector<std::string>{"prefs.db"});
  }
}

// Unlike a read-only one, a file that cannot even be read is set aside like a corrupt one.
TEST(ReadOnlyStore, AnUnreadableFileIsMovedAsideAndANewStoreStarts) {
  TempFolder parent;
  const auto folder = parent / "saves";
  const auto file = folder / "prefs.db";
  PreferenceStore::Open(file).store.SetInt("Dollars", 5000);
  fs::permissions(parent.path(), fs::perms::owner_all | fs::perms::others_exec);
  GiveToUnprivileged(folder);
  GiveToUnprivileged(file);
  // Removes read permission too, which is what separates this case from the read-only ones.
  fs::permissions(file, fs::perms::none);

  EXPECT_EQ(OpenAsUnprivileged(file), "opened");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u) << ::testing::PrintToString(names);
  // The sorted order is fixed, because "prefs.db" is a prefix of the other name and so comes
  // first.
  EXPECT_EQ(names[0], "prefs.db");
  EXPECT_TRUE(names[1].starts_with("prefs.db.unreadable-")) << names[1];
}

}  // namespace
