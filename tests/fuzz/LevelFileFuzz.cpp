// The level reader on any text: a level file is read into a level whose numbers are all
// finite and within the ranges the format gives, or refused with a LevelFileError that
// names the file. Nothing else may come out of it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/city/LevelFile.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckPose(const content::GroundPose& pose) {
  Check(std::isfinite(pose.position.x) && std::isfinite(pose.position.y));
  Check(std::abs(pose.position.x) <= 500 && std::abs(pose.position.y) <= 500);
  Check(std::isfinite(pose.yaw) && std::abs(pose.yaw) <= 360);
}

void CheckSize(const engine::Vec3& size) {
  for (const float side : {size.x, size.y, size.z}) Check(std::isfinite(side) && side > 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const content::LevelData level = content::ParseLevel("fuzz.json", text);
    Check(level.minutes >= 1 && level.minutes <= 30);
    CheckPose(level.spawn);
    CheckPose(level.target.pose);
    Check(std::isfinite(level.target.size.x) && level.target.size.x > 0);
    Check(std::isfinite(level.target.size.y) && level.target.size.y > 0);
    Check(std::isfinite(level.target.holdSeconds));
    for (const auto& obstacle : level.obstacles) {
      CheckPose(obstacle.pose);
      CheckSize(obstacle.size);
    }
    for (const auto& prop : level.props) CheckPose(prop.pose);
    for (const auto& piece : level.decoration) {
      CheckPose(piece.pose);
      CheckSize(piece.size);
      Check(std::isfinite(piece.pitch));
    }
  } catch (const content::LevelFileError& error) {
    Check(std::string(error.what()).starts_with("fuzz.json"));
  }
  return 0;
}
