// Buttons: making them, captioning them, and what they do under a finger.
//
//     auto* resume = addColourButton(panel, BtnColor::Green, mainText("Pause_Name_%d", 2), {585, 120}, {.scale = 0.9});
//     onTap(resume, [this] { close(); }, {.once = true});
#pragma once

#include "ui/sound.h"
#include "ui/stagecraft.h"
#include "ui/tags.h"
#include "ui/texts.h"

namespace PublicDataGame {
enum class BtnColorType { Green, Blue, Red, Yellow, Grey, Cream, Black, Tap };  // cream is for captions only
}
using BtnColor = PublicDataGame::BtnColorType;

inline constexpr Point kCaptionCentre{77, 44};  // of a coloured button
inline constexpr Color kCaptionColor{255, 235, 220};

// How a button shows that it is pressed.
enum class Press {
    Usual,        // Sink if it has a caption holder, else Tint
    Tint,         // it turns grey with all that is on it (BtnChangeColorFunc)
    Sink,         // it turns grey with all that is on it, and its caption sinks (BtnFuncColorDown)
    TintCaption,  // the same without sinking (BtnFuncColor)
    Shrink,       // it shrinks from the scale that it has now, and springs back (BtnDownUpFunc)
    None,
};

struct TapOptions {
    Press press = Press::Usual;
    Sound sound = Sound::Click;
    bool once = false;  // the first tap disables the button
};

// Runs `action` for each press that is released on the button, after the sound. Returns the button.
Button* onTap(Button* button, Callback action, TapOptions options = {});

struct ColourButtonLook {
    float scale = 1;
    int fontSize = 36;
};

// A coloured button with its caption, which shrinks to fit.
Button* addColourButton(Node* parent, BtnColor color, const Text& caption, Point position, ColourButtonLook look = {});
// The node on a button that moves and greys with a press; icons and labels go on it. Made when first asked for.
Node* captionHolder(Node* button);
// A caption in the colour's style, on the button's holder. It shrinks to fit the button.
Label* addCaption(Node* button, const Text& caption, BtnColor color, int fontSize, Point position = kCaptionCentre);

namespace GameControl {

inline constexpr Color ClorBtnGreen{34, 140, 0};
inline constexpr Color ClorBtnBlue{0, 107, 178};
inline constexpr Color ClorBtnYellow{200, 130, 0};
inline constexpr Color ClorBtnGray{125, 125, 125};

Button* AddGeneralButton(std::string_view picture, Node* parent, int z, Point position, Scale scale = 1);
Button* AddGeneralButtonCom(std::string_view normal, std::string_view pressed, Node* parent, int z, Point position,
                            Scale scale = 1);
Button* CreateButtonCommonTexture(std::string_view picture, Point position, Scale scale = 1);  // without a parent
Button* CreateButtonColour(Node* parent, BtnColor color, Point position, Scale scale = 1);     // cream comes out grey

// `addCaption` for a dictionary's text. Returns the holder.
Node* GetCreateLabelBtnXml(std::string_view dictionary, std::string_view key, BtnColor color, int fontSize,
                           Node* button, Point position = kCaptionCentre);
// Captions in a paler style and without a holder, for the colours from green to grey; others are left unplaced.
Label* CreateAddButtonText(std::string_view dictionary, std::string_view key, Node* node, BtnColor color,
                           Point position, int fontSize);
void CreateAddNodeColorText(Node* node, Label* label, BtnColor color, Point position);

// The press feedback behind `onTap`, for listeners of one's own. Each is true for a release on the button.
bool BtnChangeColorFunc(Button& sender, TouchPhase phase);
bool BtnFuncColorDown(Button& sender, TouchPhase phase, Node* holder);
bool BtnFuncColor(Button& sender, TouchPhase phase, Node* holder);
bool BtnDownUpFunc(Button& sender, TouchPhase phase, float normalScale);
void BtnEndedSetParameter(Button* button, bool click, bool enabled);

// The pressed or released look, without a touch.
void ButtonChangeColourTextPost(bool grey, Node* node);
void ButtonChangeColourTextPost(bool grey, Node* button, Node* holder, float holderY);

}  // namespace GameControl
