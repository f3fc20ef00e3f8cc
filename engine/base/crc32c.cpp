/*
 * Computes the CRC by the processor's instruction where there is one, otherwise by tables built at
 * compile time. Both ways take eight bytes a step, then the rest singly, and must give the same
 * sum for the same bytes.
 */
#include "engine/base/crc32c.h"

#include <array>
#include <bit>
#include <cstring>

namespace engine {
namespace {

// Eight bytes a step, by eight tables.
static_assert(std::endian::native == std::endian::little);
// Entry n of table k is the effect of byte n with k zero bytes after it. Each table therefore
// follows from the one before by one more zero byte.
constexpr auto kTables = [] {
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t crc = n;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ 0x82f63b78u : crc >> 1;
        tables[0][n] = crc;
    }
    for (std::size_t table = 1; table < 8; ++table)
        for (std::size_t n = 0; n < 256; ++n)
            tables[table][n] = tables[table - 1][n] >> 8 ^ tables[0][tables[table - 1][n] & 0xff];
    return tables;
}();

std::uint32_t tableCheck(std::uint32_t crc, const char* at, std::size_t left) {
    const auto& t = kTables;
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        // The running check belongs to the next four bytes, which little-endian order puts in the
        // low half of the word.
        word ^= crc;
        // The first byte has seven more after it in the word, so it uses table 7, and the last
        // uses table 0.
        crc = t[7][word & 0xff] ^ t[6][word >> 8 & 0xff] ^ t[5][word >> 16 & 0xff] ^ t[4][word >> 24 & 0xff] ^
              t[3][word >> 32 & 0xff] ^ t[2][word >> 40 & 0xff] ^ t[1][word >> 48 & 0xff] ^ t[0][word >> 56];
    }
    for (; left > 0; --left) crc = crc >> 8 ^ t[0][(crc ^ static_cast<unsigned char>(*at++)) & 0xff];
    return crc;
}

#if defined(__x86_64__)
// The same check, by the processor's own instruction where it has one.
__attribute__((target("sse4.2"))) std::uint32_t instructionCheck(std::uint32_t crc, const char* at, std::size_t left) {
    std::uint64_t wide = crc;
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        wide = __builtin_ia32_crc32di(wide, word);
    }
    crc = static_cast<std::uint32_t>(wide);
    for (; left > 0; --left) crc = __builtin_ia32_crc32qi(crc, static_cast<unsigned char>(*at++));
    return crc;
}
// If another file's static initialiser calls crc32c before this is set, it reads false and the
// tables serve.
const bool kHasCheckInstruction = (__builtin_cpu_init(), __builtin_cpu_supports("sse4.2"));
#endif

}  // namespace

std::uint32_t crc32c(std::string_view bytes) {
#if defined(__x86_64__)
    if (kHasCheckInstruction) return ~instructionCheck(~0u, bytes.data(), bytes.size());
#endif
    return ~tableCheck(~0u, bytes.data(), bytes.size());
}

}  // namespace engine
