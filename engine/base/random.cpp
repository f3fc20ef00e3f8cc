#include "engine/base/random.h"

#include <random>

namespace engine {

struct Dice::Generator : std::mt19937 {};

Dice::Dice(std::uint32_t seed) : generator_(std::make_unique<Generator>()) { this->seed(seed); }

Dice::~Dice() = default;

void Dice::seed(std::uint32_t seed) { generator_->seed(seed); }

// Dropping one of the generator's 32 bits keeps the draw from being negative as an int.
int Dice::next() { return static_cast<int>((*generator_)() >> 1); }

float Dice::fraction() {
    constexpr int kSteps = 1 << 24;  // as many as a float tells apart
    // The largest draw, 16777215, over 16777216 is still below 1.
    return static_cast<float>(below(kSteps)) / kSteps;
}

// Stored backwards, so that next() can take the first draw from the end.
void ScriptedDice::script(std::initializer_list<int> draws) { script_.assign(std::rbegin(draws), std::rend(draws)); }

int ScriptedDice::next() {
    if (script_.empty()) return Dice::next();
    const int draw = script_.back();
    script_.pop_back();
    return draw;
}

}  // namespace engine
