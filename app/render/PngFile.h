#pragma once
// Surfaces as PNG files, for screenshots and the checks that read them back.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "app/render/Surface.h"

namespace app::render {

// Returns why the file could not be written, if it could not.
std::optional<std::string> WritePng(const Surface& surface, const std::filesystem::path& file);

// The picture in the file, or why it cannot be read.
std::variant<Surface, std::string> ReadPng(const std::filesystem::path& file);

}  // namespace app::render
