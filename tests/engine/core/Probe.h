/*
 * Writes one line for each hook call into a list shared by the whole program, so that calls to
 * several components can be checked as one sequence.
 */
#pragma once
// A component that records every hook it receives, for lifecycle tests.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace test {

// The list outlives an engine reset, so it must be emptied between tests.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Probe : public engine::Component {
 public:
  explicit Probe(std::string label) : label_(std::move(label)) {}

  void OnCreated() override { Record("created"); }
  void OnEnabled() override { Record("enabled"); }
  void OnDisabled() override { Record("disabled"); }
  void BeforeFirstFrame() override { Record("first"); }
  void OnFrame() override { Record("frame"); }
  void OnDestroyed() override { Record("destroyed"); }

 private:
  // A probe labelled p adds p.frame when OnFrame reaches it.
  void Record(const char* hook) { Journal().push_back(label_ + "." + hook); }
  std::string label_;
};

}  // namespace test
