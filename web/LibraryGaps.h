#pragma once
// Included first into every file of the browser build: what its C library and its
// standard library (older than the desktop's) lack of what the engine uses.
#ifdef __cplusplus
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) To bit_cast(const From& from)
noexcept {
  To to;
  memcpy(&to, &from, sizeof to);
  return to;
}
}  // namespace std
#endif

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
// A page is the only user of its file system and runs on one thread, so looking before
// renaming cannot race another writer.
inline int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  struct stat there;
  if ((flags & RENAME_NOREPLACE) && fstatat(toDir, to, &there, 0) == 0) {
    errno = EEXIST;
    return -1;
  }
  return renameat(fromDir, from, toDir, to);
}
#endif
#endif
