// Whole files as strings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& file);  // nothing if unreadable or absurdly large

}  // namespace engine
