#include <csignal>
#include <iostream>

#include "app/Cli.h"

int main(int argc, char** argv) {
  // Past a file-size limit (`ulimit -f`) a write then fails with EFBIG and is reported like
  // any other write error, instead of the signal ending the game unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
  return app::RunCli(argc, argv, std::cout, std::cerr);
}
