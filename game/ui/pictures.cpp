#include "ui/pictures.h"

#include "ui/sound.h"
#include "ui/tweens.h"

namespace {

constexpr std::string_view kBlankPicture = "bai.png";

}  // namespace

Sprite* addRedDot(Node* button, Point position, float scale, float halfPeriod) {
    Sprite* dot = GameControl::CreateSprite("PublicRes/Hint_Red.png", button, kBadgeZ, position);
    ZpAnimation::ActNodeBreatheAct(dot, scale, 0.1f, halfPeriod);
    return dot;
}

namespace GameControl {

Sprite* CreateSprite(std::string_view path, Node* parent, int z, Point position, Scale scale, Point anchor) {
    return CreateSpriteWith(path, parent, z, position, scale, anchor);
}

Sprite* CreateSpriteWith(std::string_view path, Node* parent, int z, Point position, Scale scale, Point anchor) {
    auto* sprite = make<Sprite>(path);
    if (!sprite->hasPicture()) sprite->setPicture(kBlankPicture);
    sprite->setAnchor(anchor);
    sprite->setPosition(position);
    sprite->setScale(scale);
    // Without a parent the sprite is returned loose, and the caller has to add it somewhere.
    return parent ? parent->add(sprite, z) : sprite;
}

bool BoolRectTouch(const Node* node, Point world) {
    if (!node) return false;
    Rect box = node->box();
    // The box is in the parent's coordinates, so its corner is converted to the world while its
    // size stays as it is.
    if (node->parent()) box.origin = node->parent()->worldPoint(box.origin);
    return box.contains(world);
}

void SetGoodsColourGray(Node* node, bool grey) {
    if (!node) return;
    for (Node* child : node->children()) {
        // A tagged child is skipped with all below it. A tagged root keeps its own colour, but its
        // untagged children still change.
        if (child->tag() != kKeepColourTag) SetGoodsColourGray(child, grey);
    }
    if (node->tag() != kKeepColourTag) node->setColor(grey ? kGrey : kWhite);
}

void RoastChangeColor(Node* sprite, bool on) {
    if (!sprite) return;
    if (on) return sprite->run(forever(sequence(tintTo(0.7, {255, 200, 200}), tintTo(0.7, kWhite))));
    // Stops all actions of the sprite, not just the tint, so other movement on it ends too.
    sprite->stopActions();
    sprite->setColor(kWhite);
}

void PlayNodeLightAct(Node* sprite, int opacity, float pace) {
    // At pace 1 one pulse takes 68/60 and 77/60 of a second, about 2.4 seconds; a larger pace is
    // slower.
    if (sprite) sprite->run(forever(sequence(fadeTo(68.0 / 60 * pace, opacity), fadeIn(77.0 / 60 * pace))));
}

ProgressTimer* CreateProgressTimer(std::string_view path, TimerType type, Point position) {
    auto* timer = make<ProgressTimer>(path, type == TimerType::Bar ? Sweep::FromLeft : Sweep::Anticlockwise);
    timer->setPosition(position);
    return timer;
}

void GameRunProBarChangeState(float scale, Node* bar) {
    if (!bar) return;
    // For a scale of 1 the bar goes to 1.03, 0.6, 1.03 and back to 1 within 0.525 seconds.
    bar->run(sequence(scaleTo(0.075, scale + 0.03), scaleTo(0.1, scale - 0.4), scaleTo(0.2, scale + 0.03),
                      scaleTo(0.15, scale)));
}

Particles* CreateParticle(std::string_view name, Node* parent, int z, Point position) {
    // The parent is used unchecked, so unlike CreateSpriteWith this needs a real one.
    auto* particles = parent->add(make<Particles>(fill("Plist/%s.plist", name)), z, position);
    particles->removeWhenDone();
    return particles;
}

void CreateClearGoodsParticle(Node* timer, Node* target, bool sound, Point offset) {
    // The target is held by a Handle because it may be gone when the half second is over; then
    // there is neither sound nor burst.
    timer->after(0.5, [=, target = Handle<Node>(target)] {
        if (!target) return;
        if (sound) ZpAudio::playEffect(Sound::Click);
        Handle<Particles> burst = CreateParticle("clear_goods", target, 20, target->size().centre() + offset);
        // Ends the burst after five seconds at the latest, though it may have removed itself by
        // then.
        timer->after(5, [burst]() mutable { burst.remove(); });
    });
}

}  // namespace GameControl
