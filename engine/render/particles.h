// Sparks, steam and confetti, from a property list. A missing or faulty list emits nothing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

class Particles : public Node {
public:
    explicit Particles(std::string_view path);
    ~Particles() override;

    void removeWhenDone();
    void setFollowing(bool following);  // whether living particles move with the emitter; off at first

    void draw(Painter& painter) const override;

private:
    struct Swarm;
    std::unique_ptr<Swarm> swarm_;
};

}  // namespace engine
