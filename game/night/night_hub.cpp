/*
 * Lays out the night market's main screen: the puzzle board, the money bars and the buttons that
 * open its panels. Each panel is added over this layer and reports back through callbacks or the
 * hub's public methods, which redraw the balances, the vitality or the task dot. `openEntry` sets
 * the run in `DataSceneInfo` before it makes the entry panel, which reads it there. A caller can
 * ask through `open` for one of the two runs to come up shortly after arrival.
 */
#include "night/night_hub.h"

#include "bridge/live_screens.h"
#include "data/calendar.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "data/vitality.h"
#include "home/edge_button.h"
#include "home/lists/dish_catalogue.h"
#include "home/no_vitality.h"
#include "home/status_bar.h"
#include "night/collection_book.h"
#include "night/night_entry.h"
#include "night/puzzle_pieces.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr int kStatusZ = 51;  // over the panels, under the no-vitality popup that is added after it
constexpr int kBarsZ = 11;
constexpr int kSecondStall = kFirstNightRestaurant + 1;
constexpr std::string_view kFolder = "SceneHome/UI_House_Top/GuiShi/";

std::string picture(std::string_view name) { return std::string(kFolder) + std::string(name); }

// One task in the state `Reached` is enough, and the search ends at the first; tasks in other
// states do not light the dot.
bool taskReached() {
    for (int task = 0; task < kNightTasks; ++task)
        if (GetIntDataInfoValue(SaveKey::kNightTaskState, 0, task) == toInt(TaskStatus::Reached)) return true;
    return false;
}

}  // namespace

Scene* Screens::nightHub(int open) { return make<Scene>(make<UI_Scene_GuiShi>(open)); }

UI_Scene_GuiShi::UI_Scene_GuiShi(int open) {
    TimeSetNowTime(SaveKey::kLeftAtStamp);
    DataServerData.LevelRunning = false;
    // Must precede `InitCreate`, whose `InitDecorateInfo` chooses its texts by this index.
    DataServerData.NightEventIndex = GetGhostAct(false);  // the event may have ended while a level was played
    InitCreate();
    constexpr double kArrivalSeconds = 1.5;
    // Any other value of `open` shows the hub with no panel over it.
    if (open == kOpenMainRun) openEntry(NightMode::Main, kArrivalSeconds);
    if (open == kOpenSecondRun) openEntry(NightMode::Second, kArrivalSeconds);
    CreateBaseTopSprete(this, kBarsZ);
    // Directs the answer to a watched vitality video to this screen.
    Scene_Gs_This.set(this, [this] { AdsAddVitSucceed(); });
}

void UI_Scene_GuiShi::InitCreate() {
    const Size screen = visibleSize();
    backdrop_ = CreateSprite(picture("Base.png"), this, -2, screenCentre());
    // In front of the street, which is painted to the edges.
    board_ = CreateSprite(picture("Base_Bg.png"), backdrop_, 1, {586, 448});
    // The callback uses `status_` and `jade_`, which `InitStatusBar` makes further down, so it can
    // run only once `InitCreate` has got that far.
    NightPuzzle::drawPuzzleBoard(
        {.background = backdrop_, .board = board_, .popups = this, .balancesChanged = [this] { MoneyStateUpData(); }});

    Button* back = AddGeneralButton("PublicRes/Btn_Break_Red.png", this, kContentZ,
                                    {screen.width - 90, screen.height / 2 + 280}, 0.9f);
    onTap(back, [] { stage().replaceScene(Screens::rooftop(), 1); }, {.once = true});

    // Centres the content's height on the screen: where the screen is 80 higher, the content
    // starts 40 up.
    content_ = add(make(), kContentZ, {0, screen.height / 2 - kContentSize.height / 2});
    InitCreateFunc();
    InitStatusBar();
    InitDecorateInfo();
    InitMapButton();
}

// The tasks and the dishes, down the right edge.
void UI_Scene_GuiShi::InitCreateFunc() {
    const float right = visibleSize().width;
    Button* tasks =
        addEdgeButton(content_, Edge::Left, {right - 75, 520}, picture("Btn_Right_0.png"), mainText("Btn_Right_Id_0"));
    // The task popup knows nothing of the hub's parts; it gets three callbacks, for the balances,
    // the dot and the way to the second run.
    onTap(tasks, [this] {
        add(Screens::nightTasks(this, {.refreshBalances = [this] { MoneyStateUpData(); },
                                       .refreshTaskDot = [this] { RedHidePushTask(); },
                                       .openSecondRun = [this] { GoToBtnFuncGs(kOpenSecondRun); }}),
            kPopupZ);
    });
    taskDot_ = addRedDot(tasks);
    // Sets the dot's first state, and needs `taskDot_` to be filled by the line before.
    RedHidePushTask();

    Button* dishes =
        addEdgeButton(content_, Edge::Left, {right - 75, 420}, picture("Btn_Right_1.png"), mainText("Btn_Map_Id_1"));
    onTap(dishes, [this] {
        // The dishes and the main run both need a saved hard-mode value of at least 1; until then
        // the hint names restaurant 0.
        if (GetIntDataInfoValue(SaveKey::kHardRestaurant) < 1)
            return hintNamingRestaurant(this, "Hint_ClearMainKn_Info_Gs", 0);
        // Set before the catalogue is made, as `openEntry` does for the runs.
        DataSceneInfo.NightSubMode = NightMode::Catalogue;
        add(make<UI_Layer_GuiShi_Cate>(), kPopupZ);
    });
}

// Coins and jade; vitality with its clock stands where the home screen puts it beside an activity's money.
void UI_Scene_GuiShi::InitStatusBar() {
    // Kept in a member because both balances and vitality are refreshed through it later.
    status_ = add(make<HomeStatusBar>(), kStatusZ);
    status_->makeRoomForActivityBar();
    Sprite* jadeBar = CreateSprite("SceneHome/UI/Home_Status_Bar_Com.png", this, kStatusZ, statusBarPlace(540, 305));
    CreateSprite("SceneHome/UI/House_Top_1.png", jadeBar, 1, {4, 39});
    jade_ = addCounter(jadeBar, DataSceneInfo.Jade, {98, 35}, 32);
}

// What the running event's market is about, under its puzzle.
void UI_Scene_GuiShi::InitDecorateInfo() {
    const int puzzle = DataServerData.NightEventIndex;
    // A negative index means that no event runs, and the texts are left out.
    if (puzzle < 0) return;
    // The two texts of puzzle 0 stand at heights of their own; every other puzzle shares the
    // second pair.
    const bool first = puzzle == 0;
    addLabel(backdrop_, textOf("GuiShi", "GuiShi_Info_%d", puzzle), {600, first ? 125.f : 135.f},
             {.size = 22, .color = {255, 242, 229}, .outline = {{53, 113, 3}}});
    addLabel(backdrop_, textOf("GuiShi", "GuiShi_Decorate_Info_%d", puzzle), {600, first ? 70.f : 68.f},
             {.size = 22,
              .color = {255, 238, 224},
              .outline = {{109, 57, 22}},
              .wrap = 600,
              .lineHeight = 30,
              .align = Align::Centre});
}

// The main run, the second run and the collection book, along the foot.
void UI_Scene_GuiShi::InitMapButton() {
    const float right = visibleSize().width;
    Button* main = AddGeneralButton(picture("Btn_Main.png"), content_, kContentZ, {right - 100, 92}, 0.85f);
    onTap(main, [this] {
        if (GetIntDataInfoValue(SaveKey::kHardRestaurant) < 1)
            return hintNamingRestaurant(this, "Hint_ClearMainKn_Info_Gs", 0);
        openEntry(NightMode::Main, 0);
    });

    // Places the buttons leftwards from the main one, 115 apart: index 0 at 240 from the right
    // edge, index 1 at 355.
    const auto addMapButton = [this, right](int index) {
        Button* button = addEdgeButton(content_, Edge::Left, {right - 240 - 115 * static_cast<float>(index), 66},
                                       picture(fill("Icon_Id_%d.png", index)),
                                       textOf("GuiShi", "Btn_GuiShi_Id_%d", index), {45, 62});
        button->setScale(0.9f);
        return button;
    };
    onTap(addMapButton(0), [this] {
        // The second run opens when the main run's normal path has reached stall 101. With nothing
        // saved the value reads as 100, so a new player is refused and the hint names stall 100.
        if (GetIntDataInfoValue(SaveKey::kNightRestaurant, kFirstNightRestaurant) < kSecondStall)
            return hintNamingRestaurant(this, "Hint_ClearMain_Info_Gs", kFirstNightRestaurant);
        openEntry(NightMode::Second, 0);
    });
    onTap(addMapButton(1), [this] { openCollectionBook(this, kPopupZ, [this] { MoneyStateUpData(); }); },
          {.sound = Sound::Button});
}

// The mode is set first because the panel asks for it when it builds itself, which may be only
// after the delay.
void UI_Scene_GuiShi::openEntry(NightMode run, double delaySeconds) {
    DataSceneInfo.NightSubMode = run;
    add(make<UI_Layer_GuiShi_Main>(this, delaySeconds), kPopupZ);
}

// Puts the restaurant's own name into the hint's text; the entry panel uses it for its refusals
// too.
void hintNamingRestaurant(Node* parent, std::string_view hintKey, int restaurant) {
    riseFilledHint(parent, mainText(hintKey).with(mainText("Scene_Name_Id_%d", restaurant).words), 42, 2);
}

// Shows the jade that `DataSceneInfo` holds at this moment, so a caller has to change the balance
// before it calls.
void UI_Scene_GuiShi::MoneyStateUpData() {
    status_->MoneyStateUpData();
    showText(jade_, DataSceneInfo.Jade);
}

void UI_Scene_GuiShi::VitStateUpData() { status_->VitStateUpData(); }

// Keeps hold of the popup, because `AdsAddVitSucceed` needs it when the video's answer arrives.
void UI_Scene_GuiShi::ShowAddVitLayer() { noVitality_ = UI_Layer_NoVit::offerVideo(this, false); }

// Pays before it refreshes; the other way round the bar would still show the old vitality.
void UI_Scene_GuiShi::AdsAddVitSucceed() {
    UI_Layer_NoVit::payVideo(noVitality_);
    VitStateUpData();
}

void UI_Scene_GuiShi::RedHidePushTask() { taskDot_->setVisible(taskReached()); }

// Acts on the second run alone and ignores other values. The panel follows after half a second.
void UI_Scene_GuiShi::GoToBtnFuncGs(int open) {
    constexpr double kHandBackSeconds = 0.5;
    if (open == kOpenSecondRun) openEntry(NightMode::Second, kHandBackSeconds);
}
