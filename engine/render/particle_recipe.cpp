/*
 * Fills a recipe from a property list, starting from the defaults in the struct and replacing one
 * only where the list holds a usable value. The constructor reads the plain numbers through one
 * table, then bounds them, then reads colours and picture. Particles divides by some of these
 * numbers, so the bounds must hold before a swarm is made.
 */
#include "engine/render/particle_recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/assets/assets.h"

namespace engine {
namespace {

using Recipe = ParticleRecipe;

constexpr float kLargestNumber = 1e5f;
constexpr float kMostParticles = 2000;
constexpr float kShortestLife = 0.02f;

constexpr std::pair<std::string_view, float Recipe::*> kNumbers[] = {
    {"duration", &Recipe::duration},
    {"count", &Recipe::count},
    {"life", &Recipe::life},
    {"lifeSpread", &Recipe::lifeSpread},
    {"angle", &Recipe::angle},
    {"angleSpread", &Recipe::angleSpread},
    {"speed", &Recipe::speed},
    {"speedSpread", &Recipe::speedSpread},
    {"gravityX", &Recipe::gravityX},
    {"gravityY", &Recipe::gravityY},
    {"areaX", &Recipe::areaX},
    {"areaY", &Recipe::areaY},
    {"startSize", &Recipe::startSize},
    {"endSize", &Recipe::endSize},
    {"sizeSpread", &Recipe::sizeSpread},
    {"spin", &Recipe::spin},
    {"spinSpread", &Recipe::spinSpread},
    {"colorSpread", &Recipe::colorSpread},
};

// A failed parse leaves `number` at the fallback, and NaN fails the comparison, so it falls back
// too. Text after the number is ignored: "12px" gives 12.
float numberOr(std::string_view text, float otherwise) {
    float number = otherwise;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::abs(number) <= kLargestNumber ? number : otherwise;
}

Color colorOr(std::string_view text, Color otherwise) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return otherwise;
    const auto channel = [text](std::size_t at) {
        std::uint8_t value = 255;
        // "#ff8000" has no eighth character, so its alpha stays 255, opaque.
        if (at < text.size()) std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
        return value;
    };
    return {channel(1), channel(3), channel(5), channel(7)};
}

}  // namespace

ParticleRecipe::ParticleRecipe(std::string_view path) {
    const Dictionary& list = assets().dictionary(path);
    if (list.empty()) duration = count = 0;
    const auto text = [&list](std::string_view key) {
        const auto found = list.find(key);
        return found == list.end() ? std::string_view{} : found->second;
    };

    for (const auto& [key, field] : kNumbers) this->*field = numberOr(text(key), this->*field);
    count = std::clamp(count, 0.f, kMostParticles);
    life = std::max(life, kShortestLife);
    // Keeps a life from coming out negative: life 1 with spread 3 is cut to spread 1, giving lives
    // from 0 to 2.
    lifeSpread = std::min(std::abs(lifeSpread), life);
    if (endSize < 0) endSize = startSize;
    // 51 becomes 0.2.
    if (colorSpread > 1) colorSpread /= 255;
    startColor = colorOr(text("startColor"), kWhite);
    endColor = colorOr(text("endColor"), startColor);
    additive = text("additive") == "true" || text("additive") == "1";

    if (const std::string_view name = text("texture"); !name.empty()) {
        // For "fx/a.plist" and "dot.png" this tries "fx/dot.png" first, then the name as it
        // stands.
        const std::string beside = std::filesystem::path(path).parent_path() / name;
        texture = findPicture(assets().exists(beside) ? beside : name);
    }
}

}  // namespace engine
