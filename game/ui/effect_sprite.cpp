/*
 * Draws one picture several times over, each time through another shader. setEffect changes the
 * main effect and addEffect files further ones by their order; both call setTarget first, so an
 * effect that depends on the sprite has its settings before it is drawn with. The draw method then
 * goes through the extras in order, with the main effect in between.
 */
#include "ui/effect_sprite.h"

#include "engine/render/painter.h"

namespace {

template <class T>
T* makeIfLoadable(std::string_view file) {
    T* sprite = engine::make<T>(file);
    return sprite->hasPicture() ? sprite : nullptr;
}

}  // namespace

EffectSprite* EffectSprite::create(std::string_view file) { return makeIfLoadable<EffectSprite>(file); }

void EffectSprite::setEffect(const std::shared_ptr<Effect>& effect) {
    // An effect that is already in place is left as it is, and its setTarget is not called again.
    if (effect.get() == shader()) return;
    effect->setTarget(*this);
    setShader(effect);
}

void EffectSprite::resetEffect() { setEffect(std::make_shared<Effect>()); }

void EffectSprite::addEffect(const std::shared_ptr<Effect>& effect, std::int64_t order) {
    effect->setTarget(*this);
    extras_.emplace(order, effect);
}

void EffectSprite::draw(engine::Painter& painter) const {
    const auto drawThrough = [&](const engine::Shader* effect) {
        painter.setShader(effect);
        Sprite::draw(painter);
    };
    // The map is sorted, so one iterator serves both loops. Orders -2, -1 and 3 are drawn as -2,
    // -1, main, 3; order 0 already lies in front.
    auto extra = extras_.begin();
    for (; extra != extras_.end() && extra->first < 0; ++extra) drawThrough(extra->second.get());
    drawThrough(shader());
    for (; extra != extras_.end(); ++extra) drawThrough(extra->second.get());
}

GreyEffectSprite::GreyEffectSprite(std::string_view file) : EffectSprite(file) { reactivateEffect(); }

GreyEffectSprite* GreyEffectSprite::create(std::string_view file) { return makeIfLoadable<GreyEffectSprite>(file); }

void GreyEffectSprite::reactivateEffect() { setEffect(std::make_shared<EffectGreyScale>()); }

void globalSetEffect(engine::Node& node, std::shared_ptr<Effect> effect) { node.setShader(std::move(effect)); }

void globalResetEffect(engine::Node& node) { globalSetEffect(node, std::make_shared<Effect>()); }
