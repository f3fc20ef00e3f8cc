// The "key=value" words of a source line. A value may be a list, "5/7/9", and an item a pair, "120,80".
#pragma once

#include <map>
#include <span>

#include "content/baker/source.h"
#include "game/data/table_ranges.h"

namespace baker {

struct Pair {
    double x = 0;
    double y = 0;
};

using Range = TableRange;

class Fields {
public:
    // Refuses a word that is no field, a key that is not among the blank-separated `known` and a key given twice.
    Fields(const Line& line, std::span<const std::string> words, std::string_view known);

    const Line& line() const { return line_; }
    bool has(const std::string& key) const { return values_.contains(key); }

    // All of these refuse a field that is missing, unless they are given a fallback.
    const std::string& text(const std::string& key) const;
    std::vector<std::string> list(const std::string& key) const;
    // Exactly `count` items; a single one stands for all.
    std::vector<std::string> list(const std::string& key, size_t count, std::string_view fallback = {}) const;
    std::vector<int> integers(const std::string& key, size_t count, Range range, std::string_view fallback = {}) const;
    std::vector<double> reals(const std::string& key, size_t count, Range range, std::string_view fallback = {}) const;
    std::vector<Pair> pairs(const std::string& key, size_t count, std::string_view fallback = {}) const;
    double real(const std::string& key, Range range) const { return reals(key, 1, range)[0]; }

    double within(const std::string& key, double value, Range range) const;

private:
    Line line_;
    std::map<std::string, std::string> values_;
};

}  // namespace baker
