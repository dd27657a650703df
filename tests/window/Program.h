#pragma once
// Runs another program, without a shell, and waits for it within a time limit.
#include <chrono>
#include <string>
#include <vector>

namespace test {

struct Finished {
  int status = -1;     // the exit status; -1 when it was stopped at the time limit
  std::string output;  // what it printed, standard output and error together
};

// `arguments[0]` is looked up on PATH. The program gets this process's environment with
// `changes`: "NAME=VALUE" sets a variable, a bare "NAME" leaves it out.
Finished RunProgram(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& changes, std::chrono::seconds limit);

}  // namespace test
