// CRC-32C (Castagnoli) of some bytes: the check that the store puts on each write, and that the pack keeps for each
// of its files.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

std::uint32_t crc32c(std::string_view bytes);

}  // namespace engine
