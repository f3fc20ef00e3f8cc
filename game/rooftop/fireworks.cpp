#include "rooftop/fireworks.h"

#include "engine/base/random.h"
#include "ui/node_files.h"
#include "ui/texts.h"

using namespace GameControl;

namespace {

constexpr double kFireworkSeconds = 1.75;
constexpr int kFireworkZ = 2;

}  // namespace

// The next one is set off as the last is taken away; both end with the sky.
void fireworkAfterFirework(Node* sky) {
    Dice& random = dice();
    const Point place{460 + random.below(600), 420 + random.below(210)};
    Node* firework =
        ReturnStudioNode(fill("GameAction/CommonAct/YanHua_%d.csb", random.below(5)), sky, kFireworkZ, place);
    firework->setScale((random.below(8) + 7) / 10.0);
    playOnce(firework, {}, 0.8f);
    firework->run(sequence(delay(kFireworkSeconds), call([sky] { fireworkAfterFirework(sky); }), removeSelf()));
}
