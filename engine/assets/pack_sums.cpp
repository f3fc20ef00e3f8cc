#include "engine/assets/pack_sums.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/base/crc32c.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

template <class Number>
bool parseWhole(std::string_view word, Number& number, int base = 10) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, base);
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

// "crc size name": the name last, as it may hold blanks.
std::optional<std::pair<std::string, FileSum>> parseLine(std::string_view line) {
    const size_t afterCrc = line.find(' '), afterSize = line.find(' ', afterCrc + 1);
    if (afterSize == line.npos || afterSize + 1 == line.size()) return {};
    FileSum sum;
    if (!parseWhole(line.substr(0, afterCrc), sum.crc, 16) ||
        !parseWhole(line.substr(afterCrc + 1, afterSize - afterCrc - 1), sum.size)) {
        return {};
    }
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
    std::ifstream file(pack / kPackSumsFile, std::ios::binary);
    if (!file) return {};
    PackSums sums;
    for (std::string line; std::getline(file, line);) {
        auto entry = parseLine(line);
        if (!entry) return {};
        sums.insert(std::move(*entry));
    }
    if (file.bad()) return {};
    return sums;
}

std::vector<std::string> filesAmiss(const fs::path& pack) {
    const std::optional<PackSums> sums = readPackSums(pack);
    if (!sums) return {std::string(kPackSumsFile)};
    std::vector<std::string> amiss;
    for (const auto& [name, sum] : *sums) {
        std::error_code error;
        if (fs::file_size(pack / name, error) != sum.size || error) amiss.push_back(name);
    }
    return amiss;
}

}  // namespace engine
