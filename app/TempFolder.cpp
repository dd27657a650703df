#include "app/TempFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace app {

TempFolder::TempFolder(const std::string& prefix) {
  // mkdtemp picks a free name and creates it in one step, so no other process can take it.
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (!mkdtemp(pattern.data()))
    throw std::filesystem::filesystem_error("cannot create a temporary folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace app
