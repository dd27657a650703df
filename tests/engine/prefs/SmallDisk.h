#pragma once
// A small memory disk for the store's tests, as a tmpfs of a few megabytes would be: while
// one lives, every SQLite file opened in the process shares `room` bytes, a write that
// would grow the files past it fails with SQLITE_FULL, and syncing costs nothing. Room
// can be given back, as deleting another file would. The log index (-shm) is mapped
// memory, not counted. Records the largest size the write-ahead log reached.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace prefs_test {

class SmallDisk {
 public:
  explicit SmallDisk(std::int64_t room) : room_(room) {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "small-disk";
    vfs_.pAppData = this;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &Open;
    vfs_.xDelete = &Delete;
    sqlite3_vfs_register(&vfs_, 1);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() { sqlite3_vfs_unregister(&vfs_); }

  void SetRoom(std::int64_t room) {
    const std::lock_guard lock(mutex_);
    room_ = room;
  }
  std::int64_t Used() {
    const std::lock_guard lock(mutex_);
    return UsedLocked();
  }
  std::int64_t LargestLog() {
    const std::lock_guard lock(mutex_);
    return largestLog_;
  }

 private:
  struct File {
    sqlite3_file base;
    SmallDisk* disk;
    std::string* path;  // owned; null for SQLite's nameless temporary files
    // The real file follows, aligned like this struct.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };

  static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
  static sqlite3_file* Real(sqlite3_file* file) { return Of(file)->Real(); }
  static const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }

  std::int64_t UsedLocked() const {
    std::int64_t used = 0;
    for (const auto& [path, size] : sizes_) used += size;
    return used;
  }

  // Whether a write up to `end` fits; records the size it leaves.
  bool Grow(const std::string& path, std::int64_t end) {
    const std::lock_guard lock(mutex_);
    std::int64_t& size = sizes_[path];
    if (end <= size) return true;
    if (UsedLocked() - size + end > room_) return false;
    size = end;
    if (path.ends_with("-wal")) largestLog_ = std::max(largestLog_, size);
    return true;
  }
  void Resize(const std::string& path, std::int64_t size) {
    const std::lock_guard lock(mutex_);
    sizes_[path] = size;
  }
  void Forget(const std::string& path) {
    const std::lock_guard lock(mutex_);
    sizes_.erase(path);
  }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                  int* outFlags) {
    auto* disk = static_cast<SmallDisk*>(vfs->pAppData);
    File* ours = Of(file);
    ours->base.pMethods = nullptr;
    const int rc = disk->real_->xOpen(disk->real_, name, ours->Real(), flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    ours->disk = disk;
    ours->path = name ? new std::string(name) : nullptr;
    if (ours->path) {
      sqlite3_int64 size = 0;
      ours->Real()->pMethods->xFileSize(ours->Real(), &size);
      disk->Resize(*ours->path, size);
    }
    ours->base.pMethods = disk->MethodsFor(*ours->Real()->pMethods);
    return SQLITE_OK;
  }

  static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    auto* disk = static_cast<SmallDisk*>(vfs->pAppData);
    const int rc = disk->real_->xDelete(disk->real_, name, syncDir);
    if (rc == SQLITE_OK) disk->Forget(name);
    return rc;
  }

  // Every real file has the same methods: the forwarding table is made once.
  const sqlite3_io_methods* MethodsFor(const sqlite3_io_methods& real) {
    const std::lock_guard lock(mutex_);
    if (methods_.iVersion == 0) methods_ = Forwarding(real);
    return &methods_;
  }

  // The real file's methods, with writes counted against the room and syncs free.
  static sqlite3_io_methods Forwarding(const sqlite3_io_methods& real) {
    sqlite3_io_methods m = real;
    m.xClose = [](sqlite3_file* f) {
      const int rc = RealMethods(f).xClose(Real(f));
      delete Of(f)->path;
      return rc;
    };
    m.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
      return RealMethods(f).xRead(Real(f), data, amount, offset);
    };
    m.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
      File* ours = Of(f);
      if (ours->path && !ours->disk->Grow(*ours->path, offset + amount)) return SQLITE_FULL;
      return RealMethods(f).xWrite(Real(f), data, amount, offset);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      const int rc = RealMethods(f).xTruncate(Real(f), size);
      if (rc == SQLITE_OK && Of(f)->path) Of(f)->disk->Resize(*Of(f)->path, size);
      return rc;
    };
    m.xSync = [](sqlite3_file*, int) { return SQLITE_OK; };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
      return RealMethods(f).xFileSize(Real(f), size);
    };
    m.xLock = [](sqlite3_file* f, int level) { return RealMethods(f).xLock(Real(f), level); };
    m.xUnlock = [](sqlite3_file* f, int level) { return RealMethods(f).xUnlock(Real(f), level); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return RealMethods(f).xCheckReservedLock(Real(f), out);
    };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return RealMethods(f).xFileControl(Real(f), op, arg);
    };
    m.xSectorSize = [](sqlite3_file* f) { return RealMethods(f).xSectorSize(Real(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) {
      return RealMethods(f).xDeviceCharacteristics(Real(f));
    };
    m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return RealMethods(f).xShmMap(Real(f), page, size, extend, out);
    };
    m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      return RealMethods(f).xShmLock(Real(f), offset, n, flags);
    };
    m.xShmBarrier = [](sqlite3_file* f) { RealMethods(f).xShmBarrier(Real(f)); };
    m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
      return RealMethods(f).xShmUnmap(Real(f), deleteFlag);
    };
    m.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
      return RealMethods(f).xFetch(Real(f), offset, amount, out);
    };
    m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
      return RealMethods(f).xUnfetch(Real(f), offset, page);
    };
    return m;
  }

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  sqlite3_io_methods methods_{};
  std::mutex mutex_;
  std::int64_t room_;
  std::int64_t largestLog_ = 0;
  std::map<std::string, std::int64_t> sizes_;
};

}  // namespace prefs_test
