/*
 * Holds an exclusive lock on the preferences file through an open descriptor, for as long as the
 * owning FileLock lives. Take opens and locks the file, then checks that the path still names it,
 * trying up to ten times. Moving hands the descriptor over and leaves -1 behind, so only one
 * object closes it.
 */
#include "engine/prefs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/StoreFile.h"

namespace engine::prefs {

FileLock FileLock::Take(const std::filesystem::path& file) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    // The lock belongs to the open file, which a child program would inherit and keep locked
    // without O_CLOEXEC.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      throw PreferenceStoreError("cannot open preferences file " + Quoted(file) + ": " +
                                 std::strerror(errno));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // Closing may change errno, so it is saved first.
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) {
        throw PreferenceStoreInUse("preferences file " + Quoted(file) +
                                   " is in use by another process; close the other game first, "
                                   "or choose another save file");
      }
      throw PreferenceStoreError("cannot lock preferences file " + Quoted(file) + ": " +
                                 std::strerror(error));
    }
    struct stat opened {};
    struct stat named {};
    // The file may have been replaced between open and flock, leaving the lock on a file the path
    // no longer names; device and inode together tell.
    if (::fstat(fd, &opened) == 0 && ::stat(file.c_str(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
      return FileLock(fd);
    }
    ::close(fd);
  }
  throw PreferenceStoreError("cannot lock preferences file " + Quoted(file) +
                             ": it keeps being replaced");
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine::prefs
