/*
 * Wraps fragment shaders as effects and hands them their uniforms. What depends on the sprite,
 * such as its size, waits for setTarget, which EffectSprite calls when it takes an effect on. The
 * blur also keeps its own two settings in fields until then, whereas the relief effect passes its
 * settings on at once.
 */
#include "ui/effects.h"

#include "ui/effect_sprite.h"

namespace {

constexpr float kInitialBump = 2;

}  // namespace

Effect::Effect() : Effect("Shaders/reset.fsh") {}

EffectGreyScale::EffectGreyScale() : Effect("Shaders/example_greyScale.fsh") {}

EffectBlur::EffectBlur(float radius, float samples)
    : Effect("Shaders/example_Blur.fsh"), radius_(radius), samples_(samples) {}

void EffectBlur::setTarget(const EffectSprite& sprite) {
    setUniform("resolution", {sprite.size().width, sprite.size().height});
    setUniform("blurRadius", {radius_});
    setUniform("sampleNum", {samples_});
}

EffectNormalMapped::EffectNormalMapped() : Effect("Shaders3D/Normal.frag") { setKBump(kInitialBump); }

void EffectNormalMapped::initNormalMap(std::string_view picture) { setPicture("u_normalMap", picture); }

void EffectNormalMapped::setKBump(float factor) { setUniform("u_kBump", {factor}); }

void EffectNormalMapped::setLightPos(engine::Point place, float height) {
    // The fourth value, 1, marks a position rather than a direction in homogeneous coordinates.
    setUniform("u_lightPosInLocalSpace", {place.x, place.y, height, 1});
}

void EffectNormalMapped::setLightColor(engine::Color color) {
    // Channels from 0 to 255 become 0 to 1, so 51 turns into 0.2.
    setUniform("u_diffuseL", {color.r / 255.f, color.g / 255.f, color.b / 255.f});
}

void EffectNormalMapped::setTarget(const EffectSprite& sprite) {
    setUniform("u_contentSize", {sprite.size().width, sprite.size().height});
}
