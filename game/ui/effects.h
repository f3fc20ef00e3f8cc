// Ways to draw a picture through a shader: in grey, blurred, or lit as if it were in relief.
// An effect may be shared; its settings then hold for all that use it.
#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/shader.h"

class EffectSprite;

class Effect : public engine::Shader {
public:
    Effect();  // plain drawing, to take another effect off again
    virtual ~Effect() = default;

    // Called when the effect is put on a sprite, for settings that depend on it.
    virtual void setTarget(const EffectSprite&) {}

protected:
    explicit Effect(std::string_view fragmentShader) : Shader(fragmentShader) {}
};

class EffectGreyScale : public Effect {
public:
    EffectGreyScale();
};

// A change of radius or samples shows once the effect is put on a sprite.
class EffectBlur : public Effect {
public:
    EffectBlur(float radius, float samples);

    void setBlurRadius(float radius) { radius_ = radius; }
    void setBlurSampleNum(float samples) { samples_ = samples; }
    void setTarget(const EffectSprite& sprite) override;

private:
    float radius_, samples_;
};

class EffectNormalMapped : public Effect {
public:
    EffectNormalMapped();

    void initNormalMap(std::string_view picture);
    void setKBump(float factor);
    void setLightPos(engine::Point place, float height);  // in the sprite's own coordinates
    void setLightColor(engine::Color color);
    void setTarget(const EffectSprite& sprite) override;
};
