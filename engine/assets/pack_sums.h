// The size and CRC-32C of every file that the baker wrote, kept in the pack beside them, so that a file that was cut,
// changed or lost since is refused as the game first asks for it. One line a file: the CRC in hex, the size, the name.
// A look at the size of every file at each start would slow it by a fifth, so none is taken.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kPackSumsFile = "pack.sums";

struct FileSum {
    std::uintmax_t size = 0;
    std::uint32_t crc = 0;
    bool operator==(const FileSum&) const = default;
};
FileSum sumOf(std::string_view bytes);

// By the file's name inside the pack.
using PackSums = std::map<std::string, FileSum, std::less<>>;

std::string packSumsText(const PackSums& sums);
// Nothing if the folder has no sums, or if any of their lines cannot be read.
std::optional<PackSums> readPackSums(const std::filesystem::path& pack);

}  // namespace engine
