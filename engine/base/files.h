// Whole files as strings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& file);  // nothing if it cannot be read

}  // namespace engine
