#include "engine/base/files.h"

#include <fstream>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return {};
    std::string contents(size, '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(contents.data(), static_cast<std::streamsize>(size))) return {};
    return contents;
}

}  // namespace engine
