#pragma once
// Outside libraries that only some commands need (the HTTP client's, the window's) are
// opened when first used rather than linked: every library linked costs each start of the
// program its dynamic loader's work, even `--help`. A library opened here stays open
// until the process ends.
#include <stdexcept>
#include <string>

namespace engine {

struct LibraryMissing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SharedLibrary {
 public:
  // Opens `file` (a soname such as "libcurl.so.4"). Throws LibraryMissing naming it and the
  // Debian `package` that installs it.
  SharedLibrary(const char* file, const char* package);

  // Sets `function` to the library's `name`; throws LibraryMissing when it lacks it.
  template <class Function>
  void Bind(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(Symbol(name));
  }

 private:
  void* Symbol(const char* name) const;

  std::string file_;
  std::string package_;
  void* handle_ = nullptr;
};

}  // namespace engine
