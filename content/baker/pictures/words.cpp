/*
 * Splits text at separators and treats quoted or bracketed stretches as solid. piecesOf jumps over
 * each such stretch with closingBracket, which throws a Mistake if it never closes.
 */
#include "content/baker/pictures/words.h"

#include <fmt/core.h>

#include "content/baker/source.h"

namespace baker {
namespace {

bool opens(char c) { return c == '(' || c == '{' || c == '"'; }

}  // namespace

// The character at `open` must be an opener. Brackets nest by recursion, but inside quotes nothing
// does, so the bracket in "a(b" is plain text.
size_t closingBracket(std::string_view text, size_t open) {
    const char closer = text[open] == '(' ? ')' : text[open] == '{' ? '}' : '"';
    for (size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == closer) return i;
        if (closer != '"' && opens(text[i])) i = closingBracket(text, i);
    }
    throw Mistake(fmt::format("no closing {} for {}", closer, text.substr(open, 40)));
}

std::vector<std::string> piecesOf(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Runs one step past the end to emit the last piece: "a||b" gives "a", "" and "b", and empty
    // text gives one empty piece.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            pieces.emplace_back(trimmed(text.substr(start, i - start)));
            start = i + 1;
        } else if (opens(text[i])) {
            i = closingBracket(text, i);
        }
    }
    return pieces;
}

std::vector<std::string> wordsOf(std::string_view text) {
    auto words = piecesOf(text, ' ');
    std::erase(words, "");
    return words;
}

std::pair<std::string, std::string> keyAndValue(std::string_view word) {
    const size_t equals = word.find('=');
    if (equals == word.npos) return {std::string(word), ""};
    return {std::string(word.substr(0, equals)), std::string(word.substr(equals + 1))};
}

std::string unwrapped(std::string_view word) {
    // The closer must be the last character, so "(a)(b)" is left as it is.
    const bool wrapped = !word.empty() && opens(word[0]) && closingBracket(word, 0) == word.size() - 1;
    return std::string(wrapped ? word.substr(1, word.size() - 2) : word);
}

std::string_view withoutComment(std::string_view line) { return trimmed(line.substr(0, line.find(" # "))); }

std::string replacedAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Goes on behind each replacement, so `to` may contain `from`. An empty `from` must not be
    // passed, as it would match forever.
    for (size_t found; (found = text.find(from)) != text.npos; text.remove_prefix(found + from.size())) {
        result.append(text.substr(0, found)).append(to);
    }
    return result.append(text);
}

}  // namespace baker
