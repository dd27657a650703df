#pragma once
// A new, empty folder under the system's temporary folder, removed with everything in it
// when this goes away.
#include <filesystem>
#include <string>

namespace app {

class TempFolder {
 public:
  // Throws std::filesystem::filesystem_error when no folder can be made.
  explicit TempFolder(const std::string& prefix);
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace app
