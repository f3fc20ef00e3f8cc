/*
 * Builds coloured buttons, hangs captions on them and turns touches into actions. A caption goes
 * on a holder, a child found by its name, so captioning and press feedback reach the same node
 * without a field for it. onTap hands each touch phase to showPress, which gives the feedback and
 * reports a release on the button; only then come the popup check, the sound, the disabling and
 * the action, in that order. The paler captions go straight on the node, so they alone do not
 * bring about a holder.
 */
#include "ui/buttons.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "data/kinds.h"
#include "data/queries.h"
#include "ui/labels.h"
#include "ui/popup.h"

namespace {

constexpr std::string_view kHolderName = "caption";
constexpr Size kCaptionMargin{12, 4};  // kept free at each edge of the button

struct CaptionColors {
    Color text, outline;
};

// The word becomes part of a file name, so a different spelling asks for a different picture. Two
// rows may share a word and differ only in their caption, as the two with "Gray" do.
struct ButtonColour {
    std::string_view pictureWord;
    CaptionColors caption;
};

// In the order of BtnColor.
constexpr std::array<ButtonColour, 8> kButtonColours = {{
    {"Green", {kCaptionColor, GameControl::ClorBtnGreen}},
    {"Blue", {kCaptionColor, GameControl::ClorBtnBlue}},
    {"Red", {kCaptionColor, {199, 76, 76}}},
    {"Yello", {kCaptionColor, GameControl::ClorBtnYellow}},
    {"Gray", {kCaptionColor, GameControl::ClorBtnGray}},
    {"Gray", {{247, 255, 213}, kWhite}},
    {"Black", {{255, 243, 234}, {34, 34, 34}}},
    {"Tap", {{255, 250, 247}, {8, 96, 109}}},
}};

// Indexed by the first five values of BtnColor, green to grey. CreateAddNodeColorText turns the
// higher ones away before it looks here.
constexpr std::array<CaptionColors, 5> kPaleCaptions = {{
    {{247, 255, 242}, {40, 122, 40}},
    {{247, 255, 242}, {57, 111, 191}},
    {{247, 255, 242}, {160, 11, 11}},
    {{247, 255, 242}, {213, 122, 1}},
    {{255, 248, 242}, {91, 91, 91}},
}};

// The room around a point of the button. No limit for a caption that stands off the button or on its very edge.
Size roomForCaption(const Node* button, Point position) {
    const Size whole = button->size();
    // A centred caption grows to both sides, so the nearer edge sets the limit. On a button of 154
    // by 88 with the caption at {77, 44}, the room is 2 * (77 - 12) = 130 by 2 * (44 - 4) = 80.
    const Size room{2 * (std::min(position.x, whole.width - position.x) - kCaptionMargin.width),
                    2 * (std::min(position.y, whole.height - position.y) - kCaptionMargin.height)};
    // Both sides must pass, with more than 24 in width and 8 in height. Otherwise the empty size
    // is returned, which the label style takes as no limit.
    return room.width > 2 * kCaptionMargin.width && room.height > 2 * kCaptionMargin.height ? room : Size{};
}

bool showPress(Button& button, TouchPhase phase, Press press, float normalScale) {
    Node* holder = button.childNamed(kHolderName);
    switch (press) {
        // Usual is settled anew at each phase by one more call with a definite kind, so a holder
        // added after onTap still counts.
        case Press::Usual: return showPress(button, phase, holder ? Press::Sink : Press::Tint, normalScale);
        case Press::Tint: return GameControl::BtnChangeColorFunc(button, phase);
        case Press::Sink: return GameControl::BtnFuncColorDown(button, phase, holder);
        case Press::TintCaption: return GameControl::BtnFuncColor(button, phase, holder);
        case Press::Shrink: return GameControl::BtnDownUpFunc(button, phase, normalScale);
        case Press::None: break;
    }
    return phase == TouchPhase::Ended;
}

// A finger can rest on a button while another one opens a popup over it.
bool isUnderPopup(const Node* node) {
    // Climbs from the node to the root. On each level only the siblings placed after the node's
    // own branch are looked at, so a popup that contains the button does not block it, while one
    // opened later beside any of its ancestors does.
    for (; node->parent(); node = node->parent()) {
        for (const auto& sibling : node->parent()->childrenInPlace() | std::views::reverse) {
            if (sibling.get() == node) break;
            if (dynamic_cast<const Popup*>(sibling.get())) return true;
        }
    }
    return false;
}

}  // namespace

Button* onTap(Button* button, Callback action, TapOptions options) {
    // The scale is read once, here, and only its x is kept. Set a button's scale before calling
    // onTap, or Shrink will work from the old one.
    button->onTouch([action = std::move(action), options, scale = button->scale().x](Button& sender, TouchPhase phase) {
        if (!showPress(sender, phase, options.press, scale) || isUnderPopup(&sender)) return;
        ZpAudio::playEffect(options.sound);
        // Disabling comes before the action, so a button meant for one tap is already off while
        // the action runs. The sender is not used after that.
        if (options.once) sender.setEnabled(false);
        action();
    });
    return button;
}

Button* addColourButton(Node* parent, BtnColor color, const Text& caption, Point position, ColourButtonLook look) {
    Button* button = GameControl::CreateButtonColour(parent, color, position, look.scale);
    addCaption(button, caption, color, look.fontSize);
    return button;
}

Node* captionHolder(Node* button) {
    if (Node* holder = button->childNamed(kHolderName)) return holder;
    Node* holder = button->add(make(), kContentZ);
    holder->setName(kHolderName);
    return holder;
}

Label* addCaption(Node* button, const Text& caption, BtnColor color, int fontSize, Point position) {
    const CaptionColors& colors = kButtonColours[toInt(color)].caption;
    // The lift moves only the label. The room is still worked out from the position passed in, so
    // with the first font a caption for {77, 44} stands at {77, 45} but is fitted for {77, 44}.
    const Point lift{0, GameControl::BoolLangueChineseFon() ? 1.0 : 0.0};  // the second font sits lower
    return addLabel(captionHolder(button), caption, position + lift,
                    {.size = fontSize,
                     .color = colors.text,
                     .outline = {colors.outline},
                     .align = Align::Centre,
                     .fit = roomForCaption(button, position)});
}

namespace GameControl {

Button* AddGeneralButton(std::string_view picture, Node* parent, int z, Point position, Scale scale) {
    return parent->add(CreateButtonCommonTexture(picture, position, scale), z);
}

Button* AddGeneralButtonCom(std::string_view normal, std::string_view pressed, Node* parent, int z, Point position,
                            Scale scale) {
    Button* button = AddGeneralButton(normal, parent, z, position, scale);
    // The button is first made with the normal picture alone; this gives it the pair.
    button->setPictures(normal, pressed);
    return button;
}

Button* CreateButtonCommonTexture(std::string_view picture, Point position, Scale scale) {
    auto* button = make<Button>(picture);
    button->setPosition(position);
    button->setScale(scale);
    return button;
}

Button* CreateButtonColour(Node* parent, BtnColor color, Point position, Scale scale) {
    // The number in the file name is 0 for the released picture and 1 for the pressed one: green
    // gives Btn_Id_Green_0.png and Btn_Id_Green_1.png.
    const auto picture = [&](int pressed) {
        return fill("PublicRes/Btn_Id_%s_%d.png", kButtonColours[toInt(color)].pictureWord, pressed);
    };
    return AddGeneralButtonCom(picture(0), picture(1), parent, kContentZ, position, scale);
}

Node* GetCreateLabelBtnXml(std::string_view dictionary, std::string_view key, BtnColor color, int fontSize,
                           Node* button, Point position) {
    // addCaption puts its label on the holder, so the label's parent is the holder to return.
    return addCaption(button, textOf(dictionary, key), color, fontSize, position)->parent();
}

Label* CreateAddButtonText(std::string_view dictionary, std::string_view key, Node* node, BtnColor color,
                           Point position, int fontSize) {
    Label* label = GetLabelUtilsName(dictionary, fontSize, key);
    // For cream, black and tap this does nothing, and the label is returned without a parent.
    CreateAddNodeColorText(node, label, color, position);
    return label;
}

void CreateAddNodeColorText(Node* node, Label* label, BtnColor color, Point position) {
    // The comparison relies on the order of the enum: the colours with a pale style must stay in
    // front, with grey as the last of them.
    if (color > BtnColor::Grey) return;
    const CaptionColors& colors = kPaleCaptions[toInt(color)];
    SetLablePostColorShadow(node, label, position,
                            {.color = colors.text, .outline = {colors.outline}, .fit = roomForCaption(node, position)});
}

void BtnEndedSetParameter(Button* button, bool click, bool enabled) {
    // `click` decides only about the sound; the button's state is set in either case.
    if (click) ZpAudio::playEffect(Sound::Click);
    button->setEnabled(enabled);
}

}  // namespace GameControl
