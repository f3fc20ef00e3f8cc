/*
 * Writes and reads the list of checksums of a pack, one line per file, and computes the sum of
 * given bytes. Reading is all or nothing: one malformed line or a missing last newline gives no
 * sums at all, while an empty file gives an empty list.
 */
#include "engine/assets/pack_sums.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>

#include "engine/base/crc32c.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

template <class Number>
bool parseWhole(std::string_view word, Number& number, int base = 10) {
    // The whole word must be the number: "12x" stops early and is refused, as is a number too
    // large for its type.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, base);
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

// "crc size name": the name last, as it may hold blanks.
std::optional<std::pair<std::string, FileSum>> parseLine(std::string_view line) {
    // Without any blank the second search starts again at 0 and finds none either, so the check
    // below covers that too.
    const size_t afterCrc = line.find(' '), afterSize = line.find(' ', afterCrc + 1);
    if (afterSize == line.npos || afterSize + 1 == line.size()) return {};
    FileSum sum;
    if (!parseWhole(line.substr(0, afterCrc), sum.crc, 16) ||
        !parseWhole(line.substr(afterCrc + 1, afterSize - afterCrc - 1), sum.size)) {
        return {};
    }
    // "0000001f 12 a b.png" gives the crc 31, the size 12 and the name "a b.png".
    return std::pair(std::string(line.substr(afterSize + 1)), sum);
}

}  // namespace

FileSum sumOf(std::string_view bytes) { return {bytes.size(), crc32c(bytes)}; }

std::string packSumsText(const PackSums& sums) {
    std::string text;
    for (const auto& [name, sum] : sums)
        fmt::format_to(std::back_inserter(text), "{:08x} {} {}\n", sum.crc, sum.size, name);
    return text;
}

std::optional<PackSums> readPackSums(const fs::path& pack) {
    // Opened at its end, so that the position tells the size.
    std::ifstream file(pack / kPackSumsFile, std::ios::binary | std::ios::ate);
    std::string text(file ? static_cast<size_t>(file.tellg()) : 0, '\0');
    // A file that did not open fails at this read. The newline check catches a list cut off within
    // a line, and means that the search below always finds an end.
    if (!file.seekg(0).read(text.data(), std::ssize(text)) || (!text.empty() && !text.ends_with('\n'))) return {};
    PackSums sums;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t end = rest.find('\n');
        auto entry = parseLine(rest.substr(0, end));
        if (!entry) return {};
        sums.insert(sums.end(), std::move(*entry));
        rest.remove_prefix(end + 1);
    }
    return sums;
}

}  // namespace engine
