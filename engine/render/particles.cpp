// Nothing is simulated: a particle's whole life follows from its number and its age, so a swarm that is not drawn costs
// no more than a clock.
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "engine/render/painter.h"
#include "engine/render/particle_recipe.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// The luck of one particle: the same each time it is asked, and none of it drawn from the game's dice.
class Luck {
public:
    // Each particle has 32 counter values to itself. Particle 3 starts at 96 and drawParticle
    // takes at most 11 draws, so it stops well before the 128 of particle 4.
    Luck(std::uint64_t swarm, std::uint64_t particle) : state_(swarm << 32 ^ particle << 5) {}

    // Scatters the counter's bits, then scales the top 24 of them to a number from -1 up to just
    // below 1. A draw is used up even when the spread is 0, so the draws that follow don't shift.
    float around(float middle, float spread) {
        std::uint64_t bits = ++state_ * 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return middle + spread * (static_cast<float>(bits >> 40) / (1 << 23) - 1);
    }

private:
    std::uint64_t state_;
};

// `luck` comes by value and starts afresh each frame, so the draws must keep their order: the
// first is always the life, the second the heading. A draw added in the middle changes the look of
// all that come after it.
void drawParticle(Painter& painter, const ParticleRecipe& recipe, Luck luck, float age, Point source) {
    const float life = luck.around(recipe.life, recipe.lifeSpread);
    // The caller goes by the longest possible life, so particles with a shorter one still arrive
    // here. A life of 0 also ends here, before the division.
    if (age >= life) return;
    const float progress = age / life;

    const float heading = luck.around(recipe.angle, recipe.angleSpread) * kRadiansPerDegree;
    const Point velocity = Point{std::cos(heading), std::sin(heading)} * luck.around(recipe.speed, recipe.speedSpread);
    const Point birthplace = source + Point{luck.around(0, recipe.areaX), luck.around(0, recipe.areaY)};
    // The closed form of constant acceleration. Heading 90, speed 100, gravityY -50 and age 2 give
    // 200 up and 100 down, so 100 above the birthplace.
    const Point middle = birthplace + velocity * age + Point{recipe.gravityX, recipe.gravityY} * (age * age / 2);
    const float width = luck.around(std::lerp(recipe.startSize, recipe.endSize, progress), recipe.sizeSpread);
    // A spread can outweigh a shrinking width: 8 with a spread of 10 may reach -2.
    if (width <= 0) return;

    const auto channel = [&](std::uint8_t Color::*which, float spread) {
        const float usual = std::lerp(recipe.startColor.*which, recipe.endColor.*which, progress);
        // Clamped before the cast, since 250 with a spread of 0.2 can reach 301, which a byte
        // cannot hold.
        return static_cast<std::uint8_t>(std::clamp(luck.around(usual, spread * 255), 0.f, 255.f));
    };
    const Color tint{channel(&Color::r, recipe.colorSpread), channel(&Color::g, recipe.colorSpread),
                     channel(&Color::b, recipe.colorSpread), channel(&Color::a, 0)};
    if (!recipe.texture) return painter.fill({middle - kCentre * width, {width, width}}, tint);

    // Spin counts clockwise but the rotation below runs anticlockwise, hence the minus.
    const float turn = -luck.around(recipe.spin, recipe.spinSpread) * age * kRadiansPerDegree;
    const float height = width * recipe.texture->size().height / recipe.texture->size().width;
    Transform placement{Point{std::cos(turn), std::sin(turn)} * width, Point{-std::sin(turn), std::cos(turn)} * height};
    // The offset is still zero when the centre is applied, so this moves the picture's middle, not
    // its corner, onto `middle`.
    placement.offset = middle - placement.apply(kCentre);
    painter.picture(*recipe.texture, placement, {tint, recipe.additive ? Blend::Add : Blend::Normal});
}

}  // namespace

struct Particles::Swarm {
    ParticleRecipe recipe;
    std::uint64_t seed;
    // Reads `recipe`, so it must stay declared after it.
    double emitsUntil = recipe.duration < 0 ? kEndless : recipe.duration;
    double elapsed = 0;
    bool following = false, removesWhenDone = false;
    // Where in the world the emitter was when each living particle was first drawn, from `oldest` on.
    std::deque<Point> sources;
    std::int64_t oldest = 0;

    double longestLife() const { return recipe.life + recipe.lifeSpread; }
    // An endless swarm replaces `count` particles in each life. With count 30 and life 2, a burst
    // of 0.5 s emits 60 a second and so all 30, while one of 5 s emits 15 a second. The lower
    // bound lets a burst of 0 s divide.
    double birthsPerSecond() const {
        return recipe.count / (recipe.duration < 0 ? recipe.life : std::clamp(recipe.duration, 0.001f, recipe.life));
    }
    // How many particles have been born by `time`, which is also the number of the next one.
    // Rounding up gives birth to particle 0 at once. The small subtraction absorbs rounding error,
    // so that a product a hair above 30 yields 30 and not 31.
    std::int64_t bornBy(double time) const {
        const double emitted = std::min(time, std::max(emitsUntil, 0.001));
        return emitted > 0 ? std::llround(std::ceil(emitted * birthsPerSecond() - 1e-3)) : 0;
    }
};

Particles::Particles(std::string_view path) : swarm_(std::make_unique<Swarm>(ParticleRecipe(path), stage().frame())) {
    every("particles", kFrameSeconds, [this] {
        swarm_->elapsed += kFrameSeconds;
        // The last particle may be born as emission ends, so its whole life is waited for:
        // duration 1, life 2 and spread 0.5 end at 3.5 s.
        const bool done = reached(swarm_->elapsed, swarm_->emitsUntil + swarm_->longestLife());
        if (done && swarm_->removesWhenDone) removeFromParent();
    });
}

Particles::~Particles() = default;

void Particles::removeWhenDone() { swarm_->removesWhenDone = true; }

void Particles::setFollowing(bool following) { swarm_->following = following; }

void Particles::draw(Painter& painter) const {
    Swarm& swarm = *swarm_;
    const Transform world = toWorld(), local = world.inverse();
    const std::int64_t first = swarm.bornBy(swarm.elapsed - swarm.longestLife()), end = swarm.bornBy(swarm.elapsed);
    // With particles 10 to 14 held and 12 to 17 now alive, two sources are dropped and three added
    // at the emitter's present place. After a long time undrawn, more may have died than are held,
    // hence the minimum.
    const auto gone = std::min(first - swarm.oldest, std::ssize(swarm.sources));
    swarm.sources.erase(swarm.sources.begin(), swarm.sources.begin() + gone);
    swarm.sources.resize(end - first, world.offset);
    swarm.oldest = first;

    for (std::int64_t number = first; number < end; ++number) {
        const double age = swarm.elapsed - number / swarm.birthsPerSecond();
        // The stored world point is brought back into the node's present coordinates, so a
        // particle stays behind when the emitter moves.
        const Point source = swarm.following ? Point{} : local.apply(swarm.sources[number - first]);
        drawParticle(painter, swarm.recipe, Luck(swarm.seed, number), age, source);
    }
}

}  // namespace engine
