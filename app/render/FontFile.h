#pragma once
// Where the UI font comes from: a TrueType file of a Debian font package, looked up at
// run time in the packages' install folders. Nothing is bundled or downloaded.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace app::render {

struct FontMissing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The files tried, in order of preference.
const std::vector<std::filesystem::path>& FontCandidates();

// The first of `candidates` that exists. Throws FontMissing naming the package to install
// and every place looked in.
std::filesystem::path FindFontFile(
    const std::vector<std::filesystem::path>& candidates = FontCandidates());

}  // namespace app::render
