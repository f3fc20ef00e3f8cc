// A set of dish or food numbers that can stand in a table: `{1, 3, 4}`, or `numbers(4, 11)`.
#pragma once

#include <cstdint>
#include <initializer_list>

class NumberSet {
public:
    constexpr NumberSet() = default;
    constexpr NumberSet(std::initializer_list<int> numbers) {
        for (int number : numbers) add(number);
    }

    constexpr void add(int number) { bits_ |= std::uint64_t{1} << number; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool has(int number) const { return 0 <= number && number < kCapacity && ((bits_ >> number) & 1) != 0; }
    constexpr bool hasAll(NumberSet other) const { return (bits_ & other.bits_) == other.bits_; }
    constexpr bool hasAny(NumberSet other) const { return (bits_ & other.bits_) != 0; }

private:
    static constexpr int kCapacity = 64;

    std::uint64_t bits_ = 0;
};

// Both ends are included.
constexpr NumberSet numbers(int first, int last) {
    NumberSet set;
    for (int number = first; number <= last; ++number) set.add(number);
    return set;
}
