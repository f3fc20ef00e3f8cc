#include "bridge/live_screens.h"

LiveScreen Scene_Brightfen_This;
LiveScreen Scene_Game_Over_This;
LiveScreen Scene_Cloth_Shop_This;
LiveScreen Scene_Home_This;
LiveScreen Scene_Game_This;
LiveScreen Scene_Home_Task_This;
LiveScreen Scene_Home_Task_Gs_This;
LiveScreen Scene_Home_Agate_This;
LiveScreen Scene_Gs_This;

void LiveScreen::set(engine::Node* screen, engine::Callback onAnswer) {
    screen_ = screen;
    onAnswer_ = std::move(onAnswer);
}

// The handler is a copy, as it may build the screen that takes this one's place.
void LiveScreen::deliver(engine::Callback handler) const {
    if (screen_ && handler) handler();
}
