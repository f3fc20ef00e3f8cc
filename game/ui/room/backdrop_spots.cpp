/*
 * Makes parts of a themed backdrop react to taps. The constructor picks one routine by backdrop,
 * which places animations on the base picture and lays buttons over some of them through
 * `addSpot`. A tapped spot ignores further taps until it has rested. Some spots also pay the box
 * prize: `DataSceneInfo.SceneBoxAward` tells whether the box is full, and `emptyBox` clears it
 * once the prize is paid.
 */
#include "ui/room/backdrop_spots.h"

#include <algorithm>
#include <optional>

#include "data/currency.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "engine/base/random.h"
#include "ui/room/backdrops.h"
#include "ui/room/prize_sign.h"
#include "ui/toolkit.h"

using namespace GameControl;
using PublicDataGame::ValuMoneyType;

namespace {

// `below` is a running total, so a row's chance is its own figure less that of the row before:
// coins have 40 - 10 = 30 in 100.
struct BoxPrize {
    int below;                              // of a draw from 0 to 99
    std::optional<ValuMoneyType> currency;  // coins if none
    int amount;
    int icon;
};

// The rows must rise by `below` and end at 100, since the search takes the first match and counts
// on finding one.
constexpr BoxPrize kBoxPrizes[] = {
    {5, ValuMoneyType::Jade, 1, 2},        {10, ValuMoneyType::Luxury, 1, 1}, {40, std::nullopt, 188, 4},
    {70, ValuMoneyType::PlumTokens, 1, 5}, {100, ValuMoneyType::Silk, 1, 3},
};

void emptyBox() {
    DataSceneInfo.SceneBoxAward = false;
    // The flag in memory and the saved one are cleared together, so that the two agree.
    SetBoolDataInfoValue(SaveKey::kBoxPrizeReady, false);
}

}  // namespace

GuiShiTouchAct::GuiShiTouchAct(Sprite* base, int backdrop, std::function<void(int)> coinsWon)
    : base_(base), backdrop_(backdrop), coinsWon_(std::move(coinsWon)) {
    switch (backdrop) {
        case Backdrop::Farm: Create_Touch_0_Act(); break;
        case Backdrop::SeaPalace: Create_Touch_1_Act(); break;
        case Backdrop::Desert: Create_Touch_2_Act(); break;
        case Backdrop::Temple: Create_Touch_3_Act(); break;
        default: break;
    }
}

void GuiShiTouchAct::Create_Touch_0_Act() {
    const auto addCreature = [this](std::string_view name, Point position, std::string_view picture, double rest) {
        const Handle<Node> creature = addAnimation(name, position);
        const auto stir = [creature] {
            ZpAudio::playEffect(Sound::TakeFood);
            playOnce(creature);
        };
        addSpot(creature, {picture, 1, rest, stir});
    };
    addCreature("YuNode", {1020, 70}, "ClickTouch/GuiShi/Scene_0_ID/Touch_Yu.png", 2);
    // In winter the first creature is the one left to tap; the last one needs daylight as well.
    if (Class_GuiShi_Scene::GetMoonSeason() == Class_GuiShi_Scene::kWinter) return;
    addCreature("TianYuan", {520, 110}, "ClickTouch/GuiShi/Scene_0_ID/Touch_Tian.png", 4);
    if (!DataServerData.NightFlag)
        addCreature("NiaoNode", {1090, 500}, "ClickTouch/GuiShi/Scene_0_ID/Touch_Niao.png", 5);
}

void GuiShiTouchAct::Create_Touch_1_Act() {
    const Handle<Node> shell = addAnimation("Node_0_Bk", {1100, 170});
    playLoop(shell, "normal");
    const auto openShell = [this, shell] {
        ZpAudio::playEffect(Sound::Ready);
        playOnce(shell, "click");
        // The shell opens with or without a prize. A full box gives one plum token here, with no
        // draw.
        if (!DataSceneInfo.SceneBoxAward) return;
        SaveTogether together;
        showPrize(base_, 120, {1100, 240}, kPlumTokenPicture, 0.8f, 1);
        DataLevelRead::SetGameMoneyKindValue(ValuMoneyType::PlumTokens, 1);
        emptyBox();
    };
    // The click animation plays once, so `rested` has to start the loop again after the 4 seconds.
    addSpot(shell, {.restSeconds = 4, .tapped = openShell, .rested = [shell] { playLoop(shell, "normal"); }});

    const Handle<Node> door = addAnimation("Node_3_Dm", {780, 290});
    playOnce(door, "normal");
    const auto swingDoor = [this, door] {
        ZpAudio::playEffect(Sound::TakeFood);
        doorOpen_ = !doorOpen_;
        playOnce(door, doorOpen_ ? "open" : "close");
    };
    addSpot(door, {.restSeconds = 0.2, .tapped = swingDoor});
    addSeaLife();
    if (!DataServerData.NightFlag) return;

    const Handle<Node> guard = addAnimation("Node_8_Xj", {930, 240});
    playLoop(guard, "normal");
    const auto startle = [guard] {
        ZpAudio::playEffect(Sound::TakeFood);
        playOnce(guard, "click");
    };
    addSpot(guard, {.restSeconds = 1.7, .tapped = startle, .rested = [guard] { playLoop(guard, "normal"); }});
}

void GuiShiTouchAct::addSeaLife() {
    const auto addPicture = [this](std::string_view name, Point position) {
        CreateSprite(fill("GameAction/GuiShi/GuiShi_ID_1/%s.png", name), base_, 3, position);
    };
    playLoop(addAnimation("Node_1_Dg", {780, 600}));
    constexpr std::array kBubbleSpeeds{0.8f, 0.5f, 0.7f};
    for (int i = 0; i < 3; ++i)
        playLoop(addAnimation(fill("PaoPaoNode_%d", i), {300 + 470 * i, 260}), "animation0", kBubbleSpeeds[i]);

    if (!DataServerData.NightFlag) {
        // It drifts from x 1300 to x -200 in 800 seconds, and does so once.
        addAnimation("Node_2_Wg", {1300, 600})->run(moveTo(800, {-200, 650}));
        addPicture("Node_3_Res/lw", {630, 260});
        playLoop(addAnimation("Node_5_Px", {900, 120}));
        return;
    }
    addPicture("Chuan", {1250, 640});
    addPicture("Node_3_Res/gcx2", {330, 170});
    playLoop(addAnimation("Node_4_Ld", {1290, 260}));
    playLoop(addAnimation("Node_7_Xb", {630, 240}));
    constexpr std::pair<Point, double> kJellyfish[] = {
        {{250, 520}, 0.6}, {{420, 440}, 0.8}, {{1130, 470}, 0.9}, {{1330, 500}, 0.7}, {{540, 590}, 0.5}};
    for (const auto& [position, scale] : kJellyfish) {
        Node* jellyfish = addAnimation("Node_6_Sm", position);
        jellyfish->setScale(scale);
        // A random delay of 0 to 1 second, in steps of 0.2, makes it unlikely that the jellyfish
        // all move in step.
        jellyfish->after(0.2 * dice().below(6), [jellyfish] { playLoop(jellyfish); });
    }
}

void GuiShiTouchAct::Create_Touch_2_Act() {
    const Handle<Node> door = addAnimation(DataServerData.NightFlag ? "Night_Men" : "Day_Men", {695, 270});
    const auto swingDoor = [this, door] {
        doorOpen_ = !doorOpen_;
        playOnce(door, doorOpen_ ? "open" : "close");
        // The opening swing alone reaches the box, so a prize waits until a closed door is tapped.
        if (doorOpen_)
            openBox({695, 235});
        else
            ZpAudio::playEffect(Sound::TakeFood);
    };
    addSpot(door, {.scale = {1.1, 1.2}, .tapped = swingDoor});
}

void GuiShiTouchAct::Create_Touch_3_Act() {
    const Handle<Node> bowl = addAnimation("Node_Bo", {460, 170});
    const auto lift = [this, bowl] {
        playOnce(bowl, "open");
        openBox({460, 200});
    };
    addSpot(bowl, {.scale = {1.5, 1.2}, .tapped = lift});
    every("beckon", 15, [this, bowl] {
        // The bowl is the one spot of this backdrop, so its flag is at index 0, and `addSpot` has
        // to run first to create it. A bowl tapped less than 2 seconds ago is left alone, or its
        // opening would be cut short.
        if (!resting_[0]) playOnce(bowl, "normal");
    });
}

Node* GuiShiTouchAct::addAnimation(std::string_view name, Point position) {
    return addBackdropAnimation(base_, backdrop_, name, position);
}

void GuiShiTouchAct::addSpot(const Node* animation, Spot spot) {
    // The index is captured and not a reference, since a later `push_back` may move the vector's
    // contents.
    const std::size_t index = resting_.size();
    resting_.push_back(false);
    const auto tapped = [this, index, spot] {
        if (resting_[index]) return;
        // Marked before the action runs. A shell tapped at second 0 ignores taps until second 4,
        // when the flag is cleared and then `rested` is called.
        resting_[index] = true;
        spot.tapped();
        after(spot.restSeconds, [this, index, rested = spot.rested] {
            resting_[index] = false;
            if (rested) rested();
        });
    };
    onTap(AddGeneralButton(spot.picture, base_, 30, animation->position(), spot.scale), tapped,
          {.press = Press::None, .sound = Sound::None});
}

void GuiShiTouchAct::openBox(Point prizeAt) {
    if (DataSceneInfo.SceneBoxAward)
        GetBoxAward(prizeAt);
    else
        ZpAudio::playEffect(Sound::TakeFood);
}

void GuiShiTouchAct::GetBoxAward(Point position) {
    // This object lives until the function returns, so it spans both the payment and the emptying
    // of the box.
    SaveTogether together;
    ZpAudio::playEffect(Sound::Ready);
    const int draw = dice().below(100);
    // A draw of 37 fails 37 < 5 and 37 < 10 and passes 37 < 40, so it pays 188 coins.
    const BoxPrize& prize = *std::ranges::find_if(kBoxPrizes, [draw](const BoxPrize& row) { return draw < row.below; });
    if (prize.currency) {
        DataLevelRead::SetGameMoneyKindValue(*prize.currency, prize.amount);
    } else {
        DataLevelRead::SetMoneyValue(prize.amount);
        if (coinsWon_) coinsWon_(prize.amount);
    }
    showPrize(base_, 10, position, fill("SceneHome/UI_Layer_Activity/PetPray/B_logo_%d.png", prize.icon),
              prize.currency ? 0.5f : 0.45f, prize.amount);
    emptyBox();
}
