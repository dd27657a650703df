/*
 * Picks the UI font by walking a fixed list of install paths and returning the first regular file.
 * The failed paths are gathered on the way, so the exception can list them all.
 */
#include "app/render/FontFile.h"

#include <system_error>

namespace app::render {

const std::vector<std::filesystem::path>& FontCandidates() {
  // Bold first: captions sit on coloured buttons and stay readable when small.
  static const std::vector<std::filesystem::path> candidates = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",  // fonts-dejavu-core
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",  // fonts-liberation
      "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",           // fonts-freefont-ttf
  };
  return candidates;
}

std::filesystem::path FindFontFile(const std::vector<std::filesystem::path>& candidates) {
  std::string looked;
  for (const auto& candidate : candidates) {
    std::error_code error;
    // The error_code overload reports an unreadable folder as false instead of throwing, so the
    // search goes on to the next candidate.
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    looked += "\n  " + candidate.string();
  }
  throw FontMissing(
      "no font for the game's text; install the Debian package fonts-dejavu-core "
      "(apt-get install fonts-dejavu-core). Looked for:" +
      looked);
}

}  // namespace app::render
