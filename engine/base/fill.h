// Fills a pattern in the style of "Story_%d_Step_%02d" with values, checking their types.
// Patterns come from content files, so a faulty one gives a log line and stays as it is, never a crash.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using FillValue = std::variant<long long, double, std::string_view>;

// Values beyond the pattern's placeholders are ignored.
std::string fillWith(std::string_view pattern, std::initializer_list<FillValue> values);

template <class... Values>
std::string fill(std::string_view pattern, const Values&... values) {
    return fillWith(pattern, {FillValue(values)...});
}

// The most that a number inside a placeholder may be, width and precision alike ("%02d", "%.1f"), so that no text
// makes a string of a size of its own choosing. A pattern past it is faulty; the baker refuses such a text.
inline constexpr int kWidestPlaceholder = 64;

// The first placeholder of the pattern with a number above the bound, or with a width or precision taken from a value
// ("%*d"); the empty view if there is none.
constexpr std::string_view tooWidePlaceholder(std::string_view pattern) {
    constexpr std::string_view kWithin = "0123456789.$-+ #*";  // what may stand between '%' and the conversion
    for (size_t at = pattern.find('%'); at != pattern.npos; at = pattern.find('%', at + 1)) {
        const size_t end = std::min(pattern.find_first_not_of(kWithin, at + 1), pattern.size());
        if (end == at + 1 && end < pattern.size() && pattern[end] == '%') {  // "%%" stands for itself
            at = end;
            continue;
        }
        const std::string_view placeholder = pattern.substr(at, end + 1 - at);
        int number = 0;
        for (const char c : pattern.substr(at + 1, end - at - 1)) {
            number = c >= '0' && c <= '9' ? std::min(number * 10 + (c - '0'), kWidestPlaceholder + 1) : 0;
            if (c == '*' || number > kWidestPlaceholder) return placeholder;
        }
        at = end - 1;
    }
    return {};
}

}  // namespace engine
