#pragma once
// An exclusive lock on the open store file, so two games never write the same store: each
// would save its own stale copy of the values over the other's. Released when the lock's
// descriptor is closed, also by the kernel when the process dies.
#include <filesystem>

namespace engine::prefs {

class FileLock {
 public:
  // Opens (creating when missing) and locks the file at `file`. Throws PreferenceStoreInUse
  // when another process holds it. A file moved away or replaced between the open and the
  // lock is opened again, so the lock always belongs to the file now at that name.
  static FileLock Take(const std::filesystem::path& file);

  FileLock() = default;
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}

  int fd_ = -1;
};

}  // namespace engine::prefs
