// A sprite drawn through a main effect, with further copies of it behind or in front, each through an effect of its
// own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/sprite.h"
#include "ui/effects.h"

class EffectSprite : public engine::Sprite {
public:
    using Sprite::Sprite;
    static EffectSprite* create(std::string_view file);  // null when the picture cannot be loaded

    void setEffect(const std::shared_ptr<Effect>& effect);
    void resetEffect();
    // A negative order is drawn behind the sprite itself.
    void addEffect(const std::shared_ptr<Effect>& effect, std::int64_t order);

    void draw(engine::Painter& painter) const override;

private:
    std::multimap<std::int64_t, std::shared_ptr<Effect>> extras_;
};

class GreyEffectSprite : public EffectSprite {
public:
    explicit GreyEffectSprite(std::string_view file);
    static GreyEffectSprite* create(std::string_view file);

    void reactivateEffect();
};

// For any node; its children are not affected.
void globalSetEffect(engine::Node& node, std::shared_ptr<Effect> effect);
void globalResetEffect(engine::Node& node);
