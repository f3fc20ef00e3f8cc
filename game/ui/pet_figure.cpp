/*
 * Builds a pet's looping figure from its animation file.
 */
#include "ui/pet_figure.h"

#include "data/pet_tables.h"
#include "ui/node_files.h"

NodeTree* petFigure(int pet, bool asleep) {
    auto* figure = make<NodeTree>(fill("GameAction/Pet/%s.csb", std::string(PetInfoData::pet(pet).animation)));
    // `asleep` counts only for pets that sleep by day; the others play the unnamed timeline.
    playLoop(figure, !petSleepsByDay(pet) ? "" : asleep ? "animation1" : "animation0");
    return figure;
}
