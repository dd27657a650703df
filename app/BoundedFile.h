#pragma once
// Reading a whole file that the command line names, whatever it turns out to be: a file
// over the limit is refused before it fills memory, a device that never ends stops at the
// limit, and a FIFO without a writer reads as empty instead of waiting for one.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace app {

class FileReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's bytes. Throws FileReadError with the reason ("Is a directory", "larger than
// 64 MiB") when the file cannot be read or holds more than `limit` bytes.
std::string ReadBoundedFile(const std::filesystem::path& file, std::size_t limit);

}  // namespace app
