#include "app/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace app {
namespace {

class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

[[noreturn]] void FailWithErrno() {
  throw FileReadError(std::strerror(errno));
}

std::string TooLarge(std::size_t limit) {
  constexpr std::size_t kMiB = 1024 * 1024;
  return limit % kMiB == 0 ? "larger than " + std::to_string(limit / kMiB) + " MiB"
                           : "larger than " + std::to_string(limit) + " bytes";
}

}  // namespace

std::string ReadBoundedFile(const std::filesystem::path& file, std::size_t limit) {
  // Opened without blocking: opening a FIFO waits for a writer otherwise.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) FailWithErrno();
  const OpenFile open(descriptor);
  struct stat info {};
  if (::fstat(open.Get(), &info) != 0) FailWithErrno();
  if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > limit)
    throw FileReadError(TooLarge(limit));
  // Reads wait again from here, so a pipe is read to its writer's end; with no writer a
  // FIFO is at its end at once.
  const int flags = ::fcntl(open.Get(), F_GETFL);
  if (flags < 0 || ::fcntl(open.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) FailWithErrno();

  std::string text;
  std::array<char, 64 * 1024> buffer;
  while (true) {
    const ssize_t got = ::read(open.Get(), buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      FailWithErrno();
    }
    if (got == 0) return text;
    if (text.size() + static_cast<std::size_t>(got) > limit) throw FileReadError(TooLarge(limit));
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

}  // namespace app
