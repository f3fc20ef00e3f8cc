/*
 * Decides for each line who stands on either side, who slides in from the wing and who is lit.
 * showSpeaker loads the speaker's figure if it has changed, brings it in, and then treats the
 * other side by the step's entrance; showOnlookers serves the narrated lines. The slidesIn flag
 * carries over from line to line: entering clears it, while leaving or a new figure sets it.
 */
#include "story/figures.h"

#include "data/outfits.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "ui/node_files.h"
#include "ui/tweens.h"

namespace {

constexpr int kFigureZ = 11;
constexpr float kFloorY = -15;
constexpr double kSlideSeconds = 0.25;

}  // namespace

// A person is a hero if their figure is that of a hero's outfit 0; anyone else keeps their own
// number. The saved outfit is read within 0 to HeroClothSum[hero] - 1.
int dressedFigure(int person) {
    using namespace MainHeroClothInfoData;
    for (int hero = 0; hero < kHeroes; ++hero) {
        if (heroFigure(hero, 0) != person) continue;
        return heroFigure(hero,
                          GameControl::GetIntWithin(SaveKey::kHeroOutfitShown, {0, HeroClothSum[hero] - 1}, hero));
    }
    return person;
}

void StoryFigures::Place::show(bool visible) const {
    if (node) node->setVisible(visible);
}

void StoryFigures::Place::light(bool lit) const {
    if (node) ZpAnimation::GetAllChildSetColour(node, lit);
}

void StoryFigures::Place::enter(bool slide) {
    slidesIn = false;
    if (!node) return;
    node->show();
    node->setX(slide ? wingX : standX);
    if (slide) node->run(moveTo(kSlideSeconds, {standX, kFloorY}));
}

void StoryFigures::Place::leave() {
    show(false);
    slidesIn = true;
}

void StoryFigures::showSpeaker(const StoryStep& step, int figure) {
    if (step.entrance == Entrance::None) return;
    Place& speaker = step.side == StageSide::Left ? left_ : right_;
    Place& other = step.side == StageSide::Left ? right_ : left_;

    SetPeopleNodeShow(speaker, figure);
    speaker.present = true;
    // Facing slides only while slidesIn is set: on the left, the first such line moves the figure
    // from -250 to 339, and the next finds it standing there. The other entrances slide each time,
    // except Stays, which never does.
    const bool once = step.entrance == Entrance::Facing ||
                      (aloneOnRightSlidesOnce_ && step.entrance == Entrance::Alone && step.side == StageSide::Right);
    speaker.enter(once ? speaker.slidesIn : step.entrance != Entrance::Stays);
    speaker.light(true);

    if (step.entrance == Entrance::Facing) {
        // The other side returns only if it has spoken before this backdrop and is due to slide
        // in, as after leave(); one still standing is merely dimmed.
        if (other.present && other.slidesIn) other.enter(true);
        other.light(false);
    } else if (step.entrance == Entrance::Joins) {
        other.enter(false);
    } else {
        other.leave();
    }
}

void StoryFigures::showOnlookers(Onlookers onlookers) {
    if (onlookers == Onlookers::Unchanged) return;
    left_.light(false);
    right_.light(false);
    if (onlookers == Onlookers::Dimmed) return;
    // Both leave first, so that each slides in at its next entrance, even the one shown again
    // below. Any value but LeftOnly and RightOnly leaves both hidden.
    left_.leave();
    right_.leave();
    left_.show(onlookers == Onlookers::LeftOnly);
    right_.show(onlookers == Onlookers::RightOnly);
}

void StoryFigures::clear() {
    for (Place* place : {&left_, &right_}) {
        place->show(false);
        // The nodes stay loaded; forgetting who was present is what keeps a Facing line from
        // bringing the other side back.
        place->present = false;
    }
}

void StoryFigures::SetPeopleNodeShow(Place& place, int figure) {
    if (place.figure == figure) return;
    if (place.node) place.node->removeFromParent();
    place.figure = figure;
    place.slidesIn = true;
    place.node = GameControl::ReturnStudioNode(fill("GameAction/StoryHero/Hero_%02d_Node.csb", figure), content_,
                                               kFigureZ, {place.wingX, kFloorY});
    // The right place has a facing of -1, which mirrors its figure.
    place.node->setScale({place.facing, 1});
    playLoop(place.node, "Story");
}
