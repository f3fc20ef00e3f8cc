/*
 * Sets up either the eatery's repair state or the finished room, depending on how far the repair
 * has come. In the finished room the scene comes first, then a root layer that carries the pet's
 * node, the quiz button and the touch areas. The pet's place follows from the backdrop, the table
 * and the time of day, so it is worked out afresh whenever the pet is shown. Tappable decorations
 * read the same saved choices, and are set up once, in the constructor.
 */
#include "home/home_room.h"

#include "data/cat_quiz.h"
#include "data/pet_tables.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "home/pet_place.h"
#include "ui/pet_figure.h"
#include "ui/room/backdrops.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr double kToyRestSeconds = 8;
constexpr double kLampIdleSeconds = 5;

bool placed(int kind, int item) { return DataSceneInfo.DecoChoice[kind] == item; }

std::string decorationFile(std::string_view name) { return fill("GameAction/Decoration/%s.csb", std::string(name)); }

void PlayActDecorateFunc(Node* lamp) {
    lamp->after(kLampIdleSeconds, [lamp] { playLoop(lamp, "animation0"); });
}

}  // namespace

HomeRoom::HomeRoom(std::function<void(int coins)> coinsWon) {
    // An unfinished repair leaves `root_` and `pet_` empty, which is why PetInitPostKind tests
    // `pet_` before anything else.
    if (DataSceneInfo.FixCatStep < kRepairSteps) {
        FixInitFunc(DataSceneInfo.FixCatStep, DataServerData.NightFlag);
        return;
    }
    CreateHomeScene(std::move(coinsWon));
    root_ = addContentLayer(this);
    pet_ = root_->add(make(), kContentZ);
    PetInitPostKind();
    // The touch areas lie at fixed points, and are made just when no backdrop is saved.
    if (savedBackdrop() == kNoBackdrop) ClickTouchDecoration();
}

void HomeRoom::PetInitPostKind() {
    if (!pet_) return;
    // The figure and its mark are children of `pet_` and go together here. The foreground and the
    // quiz button hang on `root_`, so they need removing by themselves, or a second call would
    // double them.
    pet_->removeChildren();
    petForeground_.remove();
    quizButton_.remove();

    const bool night = DataServerData.NightFlag;
    const int id = PetInfoData::petId(DataServerData.HomePet, DataServerData.HomePetSkin);
    const PetPlace place = petPlace(id, savedBackdrop(), DataSceneInfo.DecoChoice[Deco::Table], night);
    pet_->add(petFigure(id, !night), 0, place.point)->setScale(place.scale);
    if (savedBackdrop() == Backdrop::Temple && night)
        petForeground_ = CreateSprite(Deco::roomPicture("GuiShi/Gui_Scene_3/Night/Goods_6.png"), root_, 3, {766, 116});

    const bool festival = CatQuiz::festivalQuestionWaiting();
    if (!festival && !DataSceneInfo.CatQuestionOpen) return;
    const Point mark = place.point + place.markOffset;
    if (festival) {
        addRedDot(pet_, mark);
    } else {
        ZpAnimation::ActNodeBreatheAct(CreateSprite("PublicRes/Logo_Task.png", pet_, 1, mark), 1, 0.05, 2);
    }
    quizButton_ = AddGeneralButton(Deco::roomPicture("CatNode.png"), root_, kBadgeZ, place.point + Point(-10, 70));
    // `festival` is kept as it was when the mark was drawn, so the tap opens the kind of question
    // that the mark announced.
    onTap(quizButton_, [festival] { stage().replaceScene(Screens::repair(DataSceneInfo.FixCatStep, festival), 1); },
          {.press = Press::Shrink, .once = true});
}

void HomeRoom::ClickTouchDecoration() {
    if (placed(Deco::Counter, 5)) {
        piece(Deco::Counter)->hide();
        addToy("Dec_ID_0_Tz", {588, 246}, 12, addTouchArea("Tz", {580, 260}, 3));
    }
    if (placed(Deco::Table, 5)) addToy("Dec_ID_1_Gc", kRoomCentre, 120, addTouchArea("Gc", {799, 136}, 2));
    if (Deco::hasShutters(DataSceneInfo.DecoChoice)) addWindow();
    if (placed(Deco::Jars, 8)) addLamp();
}

// A tap plays it once, and then it rests.
void HomeRoom::addToy(std::string_view name, Point position, int z, Button* touch) {
    Node* toy = ReturnStudioNode(decorationFile(name), roomView(), z, position);
    const auto play = [toy] {
        constexpr std::string_view kRest = "rest";
        // The empty timer set below serves as the flag for resting. It starts with the animation,
        // so a tap 3 seconds later does nothing, and one after 8 seconds plays again.
        if (toy->scheduled(kRest)) return;
        ZpAudio::playEffect(Sound::Whoosh);
        playOnce(toy);
        toy->once(kRest, kToyRestSeconds, [] {});
    };
    // The button itself is silent because `play` makes the sound; otherwise a resting toy would
    // still be heard.
    onTap(touch, play, {.press = Press::Shrink, .sound = Sound::None});
}

void HomeRoom::addWindow() {
    DataServerData.HomeWindowFlag = GetBoolDataInfoValue(SaveKey::kHomeWindow);
    showShutters(DataServerData.HomeWindowFlag);
    const auto toggle = [this] {
        // A reference, so the flip changes the shared flag itself before it is saved and shown.
        bool& open = DataServerData.HomeWindowFlag;
        open = !open;
        SetBoolDataInfoValue(SaveKey::kHomeWindow, open);
        showShutters(open);
    };
    onTap(addTouchArea("Ch", {907, 385}, 2), toggle, {.press = Press::Shrink, .sound = Sound::TakeFood});
}

void HomeRoom::addLamp() {
    Sprite* holder = piece(Deco::Jars);
    // The picture is swapped rather than the piece hidden, since the lamp is its child and would
    // vanish with it.
    holder->setPicture("PublicRes/TouchFangNull.png");
    Node* lamp = ReturnStudioNode(decorationFile("Dec_ID_6_Deng"), holder, 2, {55, -17});
    playFrames(lamp, 0, 0);
    PlayActDecorateFunc(lamp);
    const auto flare = [lamp] {
        playOnce(lamp, "animation1");
        PlayActDecorateFunc(lamp);
    };
    onTap(addTouchArea("Deng", {768, 290}, 2), flare, {.press = Press::Shrink});
}

Button* HomeRoom::addTouchArea(std::string_view name, Point position, int z) {
    return AddGeneralButton(fill("ClickTouch/Touch_%s.png", std::string(name)), root_, z, position);
}
