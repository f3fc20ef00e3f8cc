// Cutting the text of pictures, shapes and animations into pieces. Quotes, (groups) and {expressions} stay whole.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace baker {

// Something wrong in a piece of text. Whoever knows the file and line reports it.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The trimmed pieces between separators, empty ones included.
std::vector<std::string> piecesOf(std::string_view text, char separator);
std::vector<std::string> wordsOf(std::string_view text);
// "size=3,4" is {"size", "3,4"}; "flip" is {"flip", ""}.
std::pair<std::string, std::string> keyAndValue(std::string_view word);
// Without its enclosing quotes or brackets, if it has them.
std::string unwrapped(std::string_view word);
// The position of the bracket that closes the one at `open`.
size_t closingBracket(std::string_view text, size_t open);
// A line without the comment at its end, which starts at a "#" between spaces.
std::string_view withoutComment(std::string_view line);
std::string replacedAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace baker
