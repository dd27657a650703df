#include "engine/services/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* file, const char* package)
    : file_(file), package_(package) {
  // Functions are bound on first call, as for a linked library: most are never called.
  handle_ = dlopen(file, RTLD_LAZY | RTLD_LOCAL);
  if (!handle_)
    throw LibraryMissing("cannot load " + file_ + " (" + dlerror() +
                         "); install the Debian package " + package_ + " (apt-get install " +
                         package_ + ")");
}

void* SharedLibrary::Symbol(const char* name) const {
  void* symbol = dlsym(handle_, name);
  if (!symbol)
    throw LibraryMissing(file_ + " lacks " + name + ": install the version of the Debian package " +
                         package_ + " the game was built with");
  return symbol;
}

}  // namespace engine
