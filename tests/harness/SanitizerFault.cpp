// Stands in for the game in the check that a sanitizer report fails a scenario test even
// when the scenario expects exit status 1 (the status of a failed check). It takes the
// runner's arguments (`run SCRIPT`) and hits the fault the script's name asks for.
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

int Overflow(int value) {
  return value + INT_MAX;  // undefined for any value above 0
}

}  // namespace

int main(int argc, char** argv) {
  const char* script = argc > 2 ? argv[2] : "";
  if (std::strstr(script, "undefined")) return Overflow(argc) == 0 ? 0 : 1;
  if (std::strstr(script, "address")) {
    auto bytes = std::make_unique<char[]>(4);
    volatile char* past = bytes.get() + 4;
    return *past == 0 ? 0 : 1;
  }
  std::fprintf(stderr, "usage: sanitizer-fault run SCRIPT, SCRIPT naming address or undefined\n");
  return 2;
}
