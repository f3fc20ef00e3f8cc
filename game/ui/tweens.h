// The game's vocabulary of movement: how popups open, buttons give, food lands and badges breathe.
// A `scale` is the one at which the node rests. Recipes that no screen uses yet are in spare_tweens.h.
#pragma once

#include "ui/stagecraft.h"

namespace ZpAnimation {

// Popups. `sound` adds the click; closing ends with `layer` removing itself.
void CreateOpenShowLayerMain(Node* panel, bool sound = false, float scale = 1);
void CreateOpenShowLayerMainNoOpacity(Node* panel, bool sound = false, float scale = 1);
void CreateExitWin(Node* panel, Node* layer, bool sound = false, float scale = 1);

// Fades, in or out with a popup, of the nodes below `root`:
void GetAllChildredFadeIn(Node* root, bool in);  // those tagged `kFadingNodeTag`
void GetFindStidioNode(Node* root, bool in);     // those below a node tagged `kFadingTreeTag`
void GetALLStidioFadeIn(Node* root, bool in);    // all of them
// Lights the figure that speaks, or greys the one that listens.
void GetAllChildSetColour(Node* figure, bool lit);

Action getBtnDownSeq(float scale, float shrink);
Action getBtnUpSeq(float scale);
Action getBtnCancelSeq(float scale);

// Kitchens. These do nothing for a null node.
void ActFoodBtnDown(Node* item, float scale);
void ActFoodBtnCancel(Node* item, float scale);
void PutInVesselAct(Node* item, Point position, float scale = 1);  // the pop of something that lands
void PutInVesselActNoPost(Node* item);                             // the same where it stands, at its present scale
void PutInVesselActNoPost(Node* item, float scale);
void PutInLogoShowAct(Node* logo, Point position, float scale);  // swells and is gone
Action PuInFoodHintBounce(Node* pile, Point position);           // returns a wait as long as the bounce
void CreateProBarRunShowNew(Node* clock, float scale);
void ActCutVegetables(Node* item, bool stopFirst);  // chops for ever

// Order bubbles.
void ActNeedFoodShow(Node* dish, float scale);
void ActNeedFoodTrueShow(Node* tick, float scale);

// Endless.
void ActNodeBreatheAct(Node* node, float scale, float amplitude, double halfPeriod);
void ActNodeLightAct(Node* node, double halfPeriod);
void PlayLightFade(Node* node, int from, int to, double halfPeriod);
void ReplenishActShow(Node* node);  // floats up and down

// Coming and going.
void ActNodeSignStamp(Node* stamp, float scale = 1);
void ActNodePopupAct(Node* node, bool fade, float scale = 1);
void ActNodePopupNoStopAct(Node* node, float scale = 1);
void ActNodeOutAct(Node* node, float scale = 1);
void PlayMoveFadeOut(Node* node);
void ActFadeInTime(Node* node, double seconds);
void ActFadeInTimeShow(Node* node, double seconds);
void ActFadeOutTime(Node* node, double seconds);

}  // namespace ZpAnimation
