/*
 * Builds the small prompt on top of `Popup`; `openPrompt` comes first, since the line and the
 * buttons are placed on the panel it opens.
 */
#include "ui/prompt.h"

#include "ui/toolkit.h"

void Prompt::openPrompt(Crest crest, Point offset) {
    open("PublicRes/Info_Base.png", {.sound = true, .offset = offset, .z = kContentZ});
    if (crest == Crest::Teacup) {
        GameControl::CreateSprite("PublicRes/Info_Base_Logo.png", panel(), 0, {130, 374});
    } else {
        GameControl::CreateSprite("PublicRes/Info_Goods_Logo.png", panel(), 0, {130, 377});
    }
}

void Prompt::addLine(std::string_view key, int size, float y) {
    addLabel(panel(), mainText(key), {290, y},
             {.size = size, .color = {166, 78, 32}, .align = Align::Centre, .fit = {480, 170}});
}

void Prompt::addChoice(std::string_view yesKey, Callback onYes) {
    constexpr ColourButtonLook kLook{.scale = kButtonScale, .fontSize = 32};
    // This button does not close the prompt; `onYes` has to do that if it should go.
    onTap(addColourButton(panel(), BtnColor::Green, mainText(yesKey), kRightButton, kLook), std::move(onYes),
          {.once = true});
    // No `once` is needed here, as the first tap sets `closing_` and later ones are ignored.
    onTap(addColourButton(panel(), BtnColor::Yellow, mainText("Name_Good_No"), kLeftButton, kLook),
          [this] { close(); });
}
