// The screens that the host's late answers go to. A screen names itself when it is built:
//
//     Scene_Home_This.set(this, [this] { AdsAddVitSucceed(); });
//
// Once the screen is gone, the answers meant for it are dropped.
#pragma once

#include "engine/scene/node.h"

class LiveScreen {
public:
    void set(engine::Node* screen, engine::Callback onAnswer);
    engine::Node* screen() const { return screen_; }  // null once it is gone

    void answer() const { deliver(onAnswer_); }

private:
    void deliver(engine::Callback handler) const;

    engine::Handle<> screen_;
    engine::Callback onAnswer_;
};

// Continues start-up after the login.
extern LiveScreen Scene_Brightfen_This;

// These pay the reward of a watched video.
extern LiveScreen Scene_Game_Over_This;
extern LiveScreen Scene_Cloth_Shop_This;
extern LiveScreen Scene_Home_This;
extern LiveScreen Scene_Game_This;
extern LiveScreen Scene_Home_Task_This;
extern LiveScreen Scene_Home_Task_Gs_This;
extern LiveScreen Scene_Home_Agate_This;
extern LiveScreen Scene_Gs_This;
