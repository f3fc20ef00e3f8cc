// What a property list says about a swarm of particles. Every key is optional, and named as the field is.
// A spread is how far a particle may differ either way.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/color.h"
#include "engine/render/picture.h"

namespace engine {

struct ParticleRecipe {
    explicit ParticleRecipe(std::string_view path);

    std::shared_ptr<const Picture> texture;  // named from the asset folder or from the list's own; else plain squares
    float duration = -1;                     // seconds of emitting; negative for ever
    float count = 30;                        // alive at once; a burst shorter than a life holds them all
    float life = 1, lifeSpread = 0;
    float angle = 90, angleSpread = 0;  // degrees anticlockwise from the right
    float speed = 100, speedSpread = 0;
    float gravityX = 0, gravityY = 0;
    float areaX = 0, areaY = 0;                          // the spread of the birthplace
    float startSize = 32, endSize = -1, sizeSpread = 0;  // widths; a negative end keeps the size
    float spin = 0, spinSpread = 0;                      // degrees a second, clockwise
    Color startColor, endColor;                          // "#rrggbbaa"
    float colorSpread = 0;                               // of red, green and blue: a fraction, or above 1 in 255ths
    bool additive = false;
};

}  // namespace engine
