// The save store opened on any file: the game's open either keeps the file or moves it
// aside unchanged and starts over, and either way leaves a store that saves and reopens
// cleanly; the reading tool's open reads it or reports it. Never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {

const fs::path& Folder() {
  static const fs::path folder = [] {
    // Memory-backed when there is one: every commit is synced, and a disk makes that slow.
    const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
    std::string pattern = (base / "store-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path file = Folder() / "prefs.db";
  for (const auto& entry : fs::directory_iterator(Folder())) fs::remove(entry.path());
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary) << bytes;

  try {
    PreferenceStore::OpenReadOnly(file).Entries();
  } catch (const engine::PreferenceStoreError&) {
  }
  Check(ReadBytes(file) == bytes);  // the reading tool never writes

  {
    auto [store, warning] = PreferenceStore::Open(file);
    if (warning) {
      // The file as it was is kept aside, byte for byte.
      bool kept = false;
      for (const auto& entry : fs::directory_iterator(Folder())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.db.") && !name.ends_with("-wal") && !name.ends_with("-shm"))
          kept = kept || ReadBytes(entry.path()) == bytes;
      }
      Check(kept);
    }
    store.Entries();
    store.SetInt("FuzzCheck", 12345);
    Check(!store.Close());
  }
  auto [reopened, warning] = PreferenceStore::Open(file);
  Check(!warning);
  Check(reopened.GetInt("FuzzCheck", 0) == 12345);
  return 0;
}
