/*
 * Splits words at "=" into a checked map of keys to texts, which the typed getters then read on
 * demand. The getters with a count all go through the counted list(), so fallbacks and the
 * repeating of single values work alike for them. Faults are reported through the source line, of
 * which a copy is kept.
 */
#include "content/baker/fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace baker {

Fields::Fields(const Line& line, std::span<const std::string> given, std::string_view known) : line_(line) {
    const std::vector<std::string> keys = words(known);
    for (const std::string& word : given) {
        // Only the first "=" divides, so "a=b=c" gives the key "a" the value "b=c". An empty
        // value, as in "size=", is refused.
        const size_t equals = word.find('=');
        if (equals == word.npos || equals + 1 == word.size()) line.fail(fmt::format("'{}' is not key=value", word));
        const std::string key = word.substr(0, equals);
        if (std::ranges::count(keys, key) == 0) line.fail(fmt::format("unknown field '{}' (known: {})", key, known));
        if (!values_.emplace(key, word.substr(equals + 1)).second) line.fail(fmt::format("{}= is given twice", key));
    }
}

const std::string& Fields::text(const std::string& key) const {
    if (!has(key)) line_.fail(fmt::format("{}= is missing", key));
    return values_.at(key);
}

std::vector<std::string> Fields::list(const std::string& key) const { return split(text(key), '/'); }

std::vector<std::string> Fields::list(const std::string& key, size_t count, std::string_view fallback) const {
    // With neither the field nor a fallback, list(key) is called all the same, because it reports
    // the missing field.
    std::vector<std::string> items = has(key) || fallback.empty() ? list(key) : split(fallback, '/');
    // With a count of 3, "5" gives 5, 5, 5, while "5/7" is refused.
    if (items.size() == 1) return std::vector(count, items[0]);
    if (items.size() != count) line_.fail(fmt::format("{}= has {} values, not {}", key, items.size(), count));
    return items;
}

std::vector<int> Fields::integers(const std::string& key, size_t count, Range range, std::string_view fallback) const {
    std::vector<int> numbers;
    for (const std::string& item : list(key, count, fallback)) {
        // The range is checked before the cast, so a number too large for it is refused rather
        // than cut to fit an int.
        numbers.push_back(static_cast<int>(within(key, line_.integer(item), range)));
    }
    return numbers;
}

std::vector<double> Fields::reals(const std::string& key, size_t count, Range range, std::string_view fallback) const {
    std::vector<double> numbers;
    for (const std::string& item : list(key, count, fallback)) numbers.push_back(within(key, line_.real(item), range));
    return numbers;
}

std::vector<Pair> Fields::pairs(const std::string& key, size_t count, std::string_view fallback) const {
    std::vector<Pair> found;
    for (const std::string& item : list(key, count, fallback)) {
        // Both "120x80" and "120,80" are pairs; an "x" anywhere in the item decides for the first
        // form.
        const std::vector<std::string> halves = split(item, item.find('x') == item.npos ? ',' : 'x');
        if (halves.size() != 2) line_.fail(fmt::format("{}= takes pairs such as 120,80, not '{}'", key, item));
        found.push_back({line_.real(halves[0]), line_.real(halves[1])});
    }
    return found;
}

double Fields::within(const std::string& key, double value, Range range) const {
    // Both ends of the range are allowed.
    if (value < range.least || value > range.most) {
        line_.fail(fmt::format("{} {} lies outside {} to {}", key, value, range.least, range.most));
    }
    return value;
}

}  // namespace baker
