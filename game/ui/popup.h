// A modal panel over a dimmed screen. It pops in, and closes once however often it is told to.
//
//     UI_Layer_Note::UI_Layer_Note() {
//         Sprite* panel = open("PublicRes/Info_Base.png", {.sound = true});
//         onTap(addColourButton(panel, BtnColor::Green, mainText("Name_Rest"), {288, 70}), [this] { close(); });
//     }
#pragma once

#include "ui/buttons.h"
#include "ui/touch_layers.h"

struct PopupLook {
    bool sound = false;
    float scale = 1;
    Point offset;  // of the panel from the middle of the screen
    int z = 0;
    bool fadePanel = true;
    bool fadeDimmer = true;
};

class Popup : public TouchParentLayer {
public:
    // The popup fades, and then removes itself. False if it was closing already.
    bool close();
    bool closing() const { return closing_; }

protected:
    // Dims the screen, takes all touches and pops the panel in. The popup's content goes on the panel returned.
    Sprite* open(std::string_view panelPicture, PopupLook look = {});
    // The same with a panel of one's own making, which keeps its position.
    void open(Node* panel, PopupLook look = {});
    Node* panel() const { return panel_; }

    // As the free function, but a tap does nothing once the popup is closing.
    Button* onTap(Button* button, Callback action, TapOptions options = {});
    // The round cross on the panel. It closes the popup, and then calls `then`.
    Button* addCloseButton(Point position, Callback then = {}, TapOptions options = {});

private:
    Handle<Node> panel_;
    float scale_ = 1;
    bool closing_ = false;
};
