/*
 * Builds a popup of three rows, each an icon with its text beside it, parted by two dividers. The
 * green button and the close button in the corner do the same thing: both close it.
 */
#include "rooftop/rooftop_help.h"

#include "ui/toolkit.h"

using namespace GameControl;

namespace {

struct HelpRow {
    float y;
    std::string_view icon;
};
constexpr HelpRow kRows[] = {
    {355, "SceneHome/UI/Logo_Top_3.png"}, {265, "SceneHome/UI/House_Top_0.png"}, {170, "SceneHome/UI/House_Top_1.png"}};
constexpr Point kDividers[] = {{335, 310}, {335, 222}};

}  // namespace

UI_Layer_HouseTopHelp::UI_Layer_HouseTopHelp() {
    Sprite* panel = open("SceneHome/UI_Layer_Updata/Updata_Node.png");
    // The row number picks the icon and the text together: row 2 takes the third icon and
    // "HouseTop_Help_2", so reordering kRows means renumbering the texts.
    for (int row = 0; row < std::ssize(kRows); ++row) {
        CreateSprite(kRows[row].icon, panel, 0, {150, kRows[row].y});
        addLabel(panel, textOf("UpInfo", "HouseTop_Help_%d", row), {350, kRows[row].y},
                 {.size = 20, .color = {175, 89, 15}, .wrap = 320, .fit = {320, 84}});
    }
    for (const Point divider : kDividers) CreateSprite("PublicRes/Gang.png", panel, 0, divider);
    onTap(addColourButton(panel, BtnColor::Green, mainText("Name_True"), {315, 75}, {.fontSize = 38}),
          [this] { close(); }, {.sound = Sound::Button});
    addCloseButton({607, 382}, {}, {.sound = Sound::Button});
}
