// A content table's file: a JSON object whose members are arrays of numbers.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

// Hands out the numbers of an array one after another, and zeros once they run out.
class NumberReader {
public:
    explicit NumberReader(std::span<const double> numbers) : rest_(numbers) {}

    int remaining() const { return static_cast<int>(rest_.size()); }
    void skip(int count);

    // Each value is read in turn. An int drops any fraction.
    template <class... Values>
    void read(Values&... values) {
        (readOne(values), ...);
    }

private:
    double next();
    void readOne(int& value) { value = static_cast<int>(next()); }
    void readOne(float& value) { value = static_cast<float>(next()); }
    void readOne(engine::Point& point) { read(point.x, point.y); }
    void readOne(engine::Size& size) { read(size.width, size.height); }
    template <class T, std::size_t Count>
    void readOne(std::array<T, Count>& values) {
        for (T& value : values) readOne(value);
    }

    std::span<const double> rest_;
};

class NumberFile {
public:
    // A file that is missing or no JSON is logged as "data error", with its name, and noted as missing from the pack.
    explicit NumberFile(std::string_view path);
    // For a restaurant's tables. The campaign may lead to one that the pack does not hold, which is no fault of it, so
    // a missing file is only logged.
    static NumberFile ifPresent(std::string_view path);

    // False for such a file, and for one that holds no object.
    bool readable() const { return readable_; }
    // Has no numbers when the member is missing or holds anything else. Valid as long as the file is.
    NumberReader array(std::string_view member) const;
    std::span<const double> numbers(std::string_view member) const;

private:
    NumberFile() = default;

    bool readable_ = false;
    std::map<std::string, std::vector<double>, std::less<>> arrays_;
};
