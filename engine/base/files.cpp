/*
 * Sizes a string from the file system, then fills it in one read.
 */
#include "engine/base/files.h"

#include <fstream>

namespace engine {
namespace {

constexpr std::uintmax_t kLargestFile = 256 << 20;

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > kLargestFile) return {};
    std::string contents(size, '\0');
    std::ifstream in(file, std::ios::binary);
    // A file that has shrunk since it was measured ends the read early and gives nothing.
    if (!in.read(contents.data(), static_cast<std::streamsize>(size))) return {};
    return contents;
}

}  // namespace engine
