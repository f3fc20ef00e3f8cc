/*
 * Finds source files, cuts them into numbered lines and offers the small parsers that the readers
 * of those lines share. A file is read whole, and its blank lines and comments are dropped, but
 * they still count, so line numbers match what an editor shows. Parsers that can meet bad input
 * take a Line or belong to one, and report through its fail(), which throws and so never returns
 * to the caller. The lower half expands brace patterns into families of names and fills the
 * matched values into other texts.
 */
#include "content/baker/source.h"

#include <fmt/core.h>
#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

namespace baker {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kLargestRange = 1000;
constexpr size_t kLongestLine = 4000;  // which also bounds how deeply brackets nest

// The number must be the whole word: "12x", "+5" and an empty word are refused, and so is a value
// too large for the type.
template <class Number>
bool parse(std::string_view word, Number& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// The limit counts bytes, not letters. A zero byte is valid UTF-8 but is refused as well.
void requirePlainText(const Line& line) {
    if (line.text.size() > kLongestLine) line.fail("the line is too long");
    rapidjson::MemoryStream bytes(line.text.data(), line.text.size());
    for (unsigned letter = 0; bytes.Tell() < line.text.size();) {
        if (!rapidjson::UTF8<>::Decode(bytes, &letter) || letter == 0) line.fail("the line is not UTF-8 text");
    }
}

Source readSource(const std::filesystem::path& folder, const std::string& file) {
    Source source{.file = file};
    const std::string bytes = readFile(folder / file);
    int number = 0;
    for (size_t start = bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0; start < bytes.size();) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        const std::string_view text = trimmed(std::string_view(bytes).substr(start, end - start));
        ++number;
        // A line without its end is where a file that was cut short breaks off, and what followed it is lost.
        if (end == bytes.size()) Line{file, number}.fail("the file ends inside this line: is it cut short?");
        if (!text.empty() && text != "#" && !text.starts_with("# ")) {
            // The text is trimmed, so whether the line was indented has to be taken from the raw
            // byte at its start.
            source.lines.push_back({file, number, std::string(text), kBlanks.find(bytes[start]) != kBlanks.npos});
            requirePlainText(source.lines.back());
        }
        start = end + 1;
    }
    return source;
}

std::vector<std::string> alternatives(const Line& line, std::string_view list) {
    std::vector<std::string> values;
    for (const std::string& item : split(list, ',')) {
        const size_t dots = item.find("..");
        if (dots == item.npos) {
            values.push_back(item);
            continue;
        }
        const int first = line.integer(item.substr(0, dots)), last = line.integer(item.substr(dots + 2));
        // 0..1000 passes with its 1001 values; 0..1001 does not, nor does a range that runs
        // backwards.
        if (last < first || static_cast<long>(last) - first > kLargestRange) line.fail("impossible range " + item);
        // The numbers are written anew, so "08..10" gives "8", "9" and "10", without the leading
        // zero.
        for (long value = first; value <= last; ++value) values.push_back(std::to_string(value));
    }
    return values;
}

}  // namespace

std::string Line::place() const { return fmt::format("{}:{}", file, number); }

void Line::fail(const std::string& reason) const { throw SourceError(place() + ": " + reason); }

int Line::integer(std::string_view word) const {
    int value = 0;
    if (!parse(word, value)) fail(fmt::format("'{}' is not a whole number", word));
    return value;
}

double Line::real(std::string_view word) const {
    double value = 0;
    // from_chars also accepts "inf" and "nan", hence the second test.
    if (!parse(word, value) || !std::isfinite(value)) fail(fmt::format("'{}' is not a number", word));
    return value;
}

std::vector<Source> Sources::withExtension(std::string_view extension) const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
        if (entry.path().extension() == extension && entry.is_regular_file()) {
            files.push_back(entry.path().lexically_relative(folder_).generic_string());
        }
    }
    // The file system lists entries in no fixed order; sorting makes every run read the files
    // alike.
    std::ranges::sort(files);
    std::vector<Source> sources;
    for (const std::string& file : files) sources.push_back(readSource(folder_, file));
    return sources;
}

std::string readFile(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    // This also catches a file that could not be opened, since reading from a failed stream fails.
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(found.back().size()))) {
        found.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
    }
    return found;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // With <= a closing separator still yields its empty piece: "a|" gives "a" and "". Empty text
    // gives one empty piece, so the result always has a first element.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

std::string FamilyMember::fill(const Line& line, std::string_view text) const {
    const auto valueOf = [&](char digit) -> const std::string& {
        const int index = digit - '1';
        // A sum passes on whatever character follows its brace, so the index can be below 0 as
        // well as too large.
        if (index < 0 || index >= std::ssize(values)) line.fail(fmt::format("the name has no braces for ${}", digit));
        return values[index];
    };
    std::string filled;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at + 1);
        if (text[at] == '$' && !rest.empty() && rest[0] >= '1' && rest[0] <= '9') {
            filled += valueOf(rest[0]);
            ++at;
        } else if (text[at] == '$' && rest.starts_with('{')) {
            const size_t close = rest.find('}');
            // `rest` begins at the opening brace. In "{1+1}" the closing one is at 4, the least
            // that leaves room for the value's digit, the sign and one digit of offset.
            if (close == rest.npos || close < 4 || (rest[2] != '+' && rest[2] != '-')) {
                line.fail("expected a sum such as ${1+1}");
            }
            const int offset = line.integer(rest.substr(3, close - 3));
            filled += std::to_string(line.integer(valueOf(rest[1])) + (rest[2] == '+' ? offset : -offset));
            // This lands on the closing brace, and the loop's own ++at steps past it.
            at += close + 1;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

// Expands the first pair of braces and leaves the rest of the pattern to a recursive call.
// "a{0..1}{x,y}" gives a0x, a0y, a1x, a1y: the leftmost pair changes slowest. A pattern without
// braces is a family of one with no values.
std::vector<FamilyMember> expandFamily(const Line& line, std::string_view pattern) {
    const size_t open = pattern.find('{');
    if (open == pattern.npos) return {{.name = std::string(pattern)}};
    const size_t close = pattern.find('}', open);
    if (close == pattern.npos) line.fail(fmt::format("'{}' lacks a closing brace", pattern));

    const std::vector<FamilyMember> endings = expandFamily(line, pattern.substr(close + 1));
    std::vector<FamilyMember> members;
    for (const std::string& value : alternatives(line, pattern.substr(open + 1, close - open - 1))) {
        for (FamilyMember member : endings) {
            member.name = fmt::format("{}{}{}", pattern.substr(0, open), value, member.name);
            // Put in front, because the endings already hold the values of the pairs further
            // right; $1 must be the leftmost pair.
            member.values.insert(member.values.begin(), value);
            members.push_back(std::move(member));
            if (members.size() > kLargestFamily) line.fail("the family has too many members");
        }
    }
    return members;
}

}  // namespace baker
