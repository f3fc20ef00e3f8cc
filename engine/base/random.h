// The one source of chance. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Dice {
public:
    explicit Dice(std::uint32_t seed = 1);
    virtual ~Dice();

    void seed(std::uint32_t seed);
    virtual int next();  // 0 to 2^31 - 1

    int below(int count) { return count > 0 ? next() % count : 0; }
    int between(int low, int high) { return low + below(high - low + 1); }  // both included
    float fraction();                                                       // from 0 up to, but not, 1

    // Swaps each item in turn with one drawn from all of them.
    template <class Items>
    void shuffle(Items&& items) {
        const int count = static_cast<int>(std::size(items));
        for (int i = 0; i < count; ++i) std::swap(items[i], items[below(count)]);
    }

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

// Dice for tests: the scripted draws come first, then ordinary ones.
class ScriptedDice : public Dice {
public:
    using Dice::Dice;

    void script(std::initializer_list<int> draws);
    int next() override;

private:
    std::vector<int> script_;
};

Dice& dice();

}  // namespace engine
