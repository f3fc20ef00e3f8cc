// Recipes of movement that no screen uses yet. A `scale` is the one at which the node rests.
#pragma once

#include "ui/tweens.h"

namespace ZpAnimation {

// Popups and their buttons. A button stays hidden for `wait` seconds and then springs up.
void CreateOpenWin(Node* panel, Node* button, bool sound, double wait, float buttonScale);
void CreateOpenWinBtnTimeShow(Node* button, double wait, float scale);
void CreateBtnShowSeq(Node* button, double wait, float scale);
void CreateBtnShowInitScale(Node* button, float scale);
void CreateOpenShowNodeOpacity(Node* node);
void CreateRunNodeFadeToShow(Node* node, double seconds);
void CreateExitWinNoOpacity(Node* panel, Node* layer, bool sound);
void CraeteExitFullHide(Node* panel, Node* layer);
void CreateExitWinNode(Node* node);
void CreateExitWinFadeOut(Node* panel, bool sound);  // ends with the panel hidden, not removed
ColorLayer* CreateColorLayer(Node* node);            // a clear black layer behind it

// Of all the nodes below `root`.
void GetAllChildredOpacity(Node* root);  // stops them and makes them opaque
void CreateInitOpacity(Node* root);      // the same, and the root too
void GetAllChildred(Node* root);         // fades them as a closing popup does
void GetAllChildredFadeTo(Node* root, float opacity);

// Presses and selections.
enum class BtnClearEnum { Pressed, Popped, Released };
void BtnClearState(Button* button, BtnClearEnum state);  // popping also disables it
Action getBtnDownLevelSeq();
Action getBtnUpLevelSeq();
Action getBtnUpOptionBig();
Action NormalScale();
Action SelectScale();
Action UnSelectScale();
Action SelectbigScale();
Action UnSelectBigScale();

// Entrances.
void PutInFoodPileAct(Node* pile, Point position);  // a shiver; nothing for null
void LevelClearShowAct(Node* node, float scale);
void DaySignRunAct(Node* node);
void GoodsActRunShow(Node* node, float scale);
void StarShowActShow(Node* node);
Particles* ParticleUpGoods(std::string_view name, Node* parent, Point position);  // they follow their emitter

Action getPopupWinSeq();
Action getDisappearSeq();
Action getAppearSeq();
Action getLeftSideFlyInSeq();
Action getShakeSeq();
Action getLayerPopSeq();
Action DropFromAir();
Action SeActOutGood();
Action SeActScaleGood(Scale scale);

}  // namespace ZpAnimation

namespace GameActRunSequence {

void RunActFoodShow(Node* dish);

}  // namespace GameActRunSequence
