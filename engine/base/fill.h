// Fills a pattern in the style of "Story_%d_Step_%02d" with values, checking their types.
// Patterns come from content files, so a faulty one gives a log line and stays as it is, never a crash.
#pragma once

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

}  // namespace engine
