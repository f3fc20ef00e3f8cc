// The pack's sources: text files found by their extension anywhere below the content folder and read as lines
// that know where they stand, so that every fault can be reported as "file:line: reason".
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

// A fault in a source. It stops the bake.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Line {
    std::string file;  // relative to the content folder
    int number = 0;
    std::string text;  // without the blanks around it
    bool indented = false;

    std::string place() const;  // "file:line"
    [[noreturn]] void fail(const std::string& reason) const;

    // These read a whole word of this line, or fail.
    int integer(std::string_view word) const;
    double real(std::string_view word) const;
};

// A file without its empty lines and its comments, which are lines that start with "# " (or are only "#"). Its last
// line ends with a line end like every other, or the file is refused as one that was cut short.
struct Source {
    std::string file;
    std::vector<Line> lines;
};

class Sources {
public:
    explicit Sources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    // In the order of their paths. The extension includes its dot.
    std::vector<Source> withExtension(std::string_view extension) const;

private:
    std::filesystem::path folder_;
};

std::string readFile(const std::filesystem::path& path);  // throws when it cannot be read
std::string_view trimmed(std::string_view text);
std::vector<std::string> words(std::string_view text);
// The trimmed pieces between separators, empty ones too.
std::vector<std::string> split(std::string_view text, char separator);

// A numbered family written once. Each "{0..3}" or "{red,green}" in a pattern multiplies it.
struct FamilyMember {
    std::string name;
    std::vector<std::string> values;  // what each pair of braces stood for

    // Replaces "$1", "$2"... by the values, and "${1+1}" or "${2-3}" by a numeric value and an offset.
    std::string fill(const Line& line, std::string_view text) const;
};
inline constexpr size_t kLargestFamily = 10'000;
std::vector<FamilyMember> expandFamily(const Line& line, std::string_view pattern);

}  // namespace baker
