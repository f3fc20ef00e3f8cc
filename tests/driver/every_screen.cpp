/*
 * Holds one table of screens and popups, in which each row can bring its screen up, leave it again
 * and test that what lies beneath takes a tap. The functions above the table are its parts: some
 * start a game from a chosen save and walk it to a place, some perform a way out, and some press a
 * button beneath and look for what it should bring. Each call of a row's open builds a new game,
 * and leave and then beneathAnswers act on that same game, so they belong in that order. Waits
 * follow the presses because a screen needs time to arrive before the next step can find it.
 */
#include "tests/driver/every_screen.h"

#include "data/player_records.h"
#include "data/sizes.h"
#include "home/lists/dish_catalogue.h"
#include "home/scene_home.h"
#include "meta/cloud_wait_dialog.h"
#include "meta/daily_tasks.h"
#include "play/rescue/layer_prop_show.h"
#include "play/rescue/over_teach_com.h"
#include "play/result/scene_game_over.h"
#include "rooftop/scene_house_story.h"
#include "story/scene_story_activity.h"
#include "story/scene_thing.h"
#include "tests/events/at_event.h"
#include "tests/home/at_home.h"
#include "tests/home/entry_fixture.h"
#include "tests/night/night_fixture.h"
#include "ui/panels/quantity_dialog.h"
#include "ui/panels/reward_popup.h"
#include "ui/pictures.h"

namespace {

using Way = ScreenVisit::Way;

// The returned Way keeps the view, not a copy of the text, and runs long after this call has
// returned. The callers here pass literals, which outlive it; a name built in a temporary string
// would be gone by then.
Way press(std::string_view button) {
    return [button](Driver& game) { game.press(button).wait(1.5); };
}
// The table copies this Way when it is built. Globals of one file are initialised in the order of
// their definitions, so this one, tapBeside and leaveLevel must stay above kScreens, or their rows
// would copy empty functions.
Way tapAnywhere = [](Driver& game) { game.tap(Point{700, 300}).wait(1.5); };
Way tapBeside = [](Driver& game) { game.tap(Point{40, 40}).tap(Point{40, 40}).wait(1.5); };

// What lies beneath, taking a tap.
bool homeAnswers(Driver& game) {
    // Some ways out change the whole scene instead of closing a popup over home, so the scene is
    // awaited before its button is pressed.
    game.waitFor<SceneHome>().press("Btn_Map_Id_4").wait(1);
    return game.hasLayer("UI_Layer_Setting");
}
// Passes only if the entry panel still leads into a level. The story and repair rows use it too,
// since their ways out end at that panel.
bool entryAnswers(Driver& game) {
    game.press("Level_Begin");
    return reachesLevel(game);
}
bool nightHubAnswers(Driver& game) {
    game.press("Btn_Right_Id_0").wait(1);
    return game.hasLayer("UI_Layer_DayTask_Gs");
}
bool levelAnswers(Driver& game) {
    game.press("Btn_Pause.png").wait(1);
    return game.hasLayer("UI_Layer_Pause");
}
bool cloudAnswers(Driver& game) {
    game.press("Name_LogIn_Delete").wait(1);
    return game.hasLayer("Layer_Delete_GameData");
}
bool storyAnswers(Driver& game) {
    // The scene is checked on both sides of the press. If the story is not running, the press is
    // skipped and the answer is false, so that some other scene cannot pass for a story that was
    // left.
    return game.scene() == "SceneStory" && game.press("Btn_Break_Skip.png").wait(1.5).scene() != "SceneStory";
}
bool startAnswers(Driver& game) {
    // The start scene gets two seconds to settle before the press and three to give way. Whichever
    // scene follows counts as an answer.
    game.wait(2).press("Level_BeginGame").wait(3);
    return game.scene() != "SceneBrightfen";
}

// Where the screens are found.
Driver waited(Driver game, double seconds) {
    game.wait(seconds);
    return game;
}
Driver home(std::vector<SavedValue> save = {}) { return atHome({.save = std::move(save)}); }
// The save has to be complete before home opens, which is why extra values are passed in here and
// not set on the running game.
Driver homeAnd(std::string_view button, std::vector<SavedValue> save = {}) {
    auto game = home(std::move(save));
    game.press(button).wait(1.5);
    return game;
}
// Calls the way without testing it, so it must not be empty; the same holds for editorAnd. Only
// shrineAnd accepts an empty one.
Driver entryAnd(EntrySetup setup, const Way& way) {
    auto game = atLevelEntry(std::move(setup));
    way(game);
    return game;
}
// A level of the first restaurant, or of one whose levels have a list of dishes, with no lesson and no note to come.
Driver level(int restaurant = 0, int number = 8) {
    // Int_Show_Up_Data_Id is the value that the UI_Layer_Updata row sets to 0 to have its note
    // appear; 52 keeps the note away. Driver::openLevel applies these values after writing its
    // own, so they win wherever both name the same key.
    return Driver::inLevel({.restaurant = restaurant,
                            .level = number,
                            .save = {{"Int_Game_Scene_Id", restaurant}, {"Int_Show_Up_Data_Id", 52}}});
}
Driver levelAnd(std::string_view button, int restaurant = 0) {
    auto game = level(restaurant, 8);
    game.press(button).wait(1);
    return game;
}
// Loses by doing nothing: no guest is served, and the game runs until the rescue offer appears,
// with 300 as the limit of the wait. The further 0.6 lets the offer settle before a row presses a
// button on it.
Driver lostLevel() {
    auto game = level(0, 13);
    game.waitFor<LayerPropShow>(300).wait(0.6);
    return game;
}
// Takes a function that makes the scene, not the scene itself, so that the scene is built only
// once the game has been loaded with its save.
Driver opened(engine::Scene* (*screen)()) {
    auto game = Driver::loaded({.save = {{"Int_Show_Up_Data_Id", 52}}});
    game.open(screen()).wait(1.5);
    return game;
}
Driver editorAnd(const Way& way) {
    std::vector<SavedValue> save{{"Int_Game_Money_Value", 6000}, {"Int_Fix_Cat_Id", 10}, {"Int_Show_Up_Data_Id", 52}};
    // Marks the piece at index 0 of every kind, so kind 0 gives Bool_Deco_Kind_0_Index_0, and so
    // on up to kDecoKinds - 1.
    for (int kind = 0; kind < kDecoKinds; ++kind) save.emplace_back(fill("Bool_Deco_Kind_%d_Index_0", kind), true);
    auto game = Driver::loaded({.save = save});
    game.open(Screens::decoration()).wait(1);
    // Picks a piece before the way runs. The SceneDecoration row, which picks nothing, goes
    // straight home by Btn_Break_Red.png, whereas the ExitDecoraLayer row expects the same button
    // to raise a question after this pick.
    game.tap(game.picture("Icon_1_1.png")).wait(0.5);
    way(game);
    return game;
}
bool editorAnswers(Driver& game) {
    game.press("Btn_Break_Save.png").wait(1);
    return game.hasLayer("CloseDecoLayer");
}
// With no buttons this stops at the wardrobe itself. Otherwise the buttons are pressed in order,
// each on the screen that the one before it brought up. The wardrobe gets 2.5 seconds to arrive:
// 1.5 in homeAnd and one more here.
Driver wardrobeAnd(std::vector<std::string_view> buttons, std::vector<SavedValue> save = {}) {
    save.emplace_back("Bool_Clear_Home_Func_2", true);
    auto game = homeAnd("Btn_Info_Id_2", std::move(save));
    game.wait(1);
    for (const std::string_view button : buttons) game.press(button).wait(1.5);
    return game;
}
bool wardrobeAnswers(Driver& game) {
    game.press("Btn_Break_Add.png").wait(1);
    return game.hasLayer("SceneClothingAddInfo");
}
// Asks SceneClothingAddInfo, the layer beneath the bonus dialog, to bring that dialog up again, so
// it also shows that cancelling did not use up the offer.
bool bonusAnswers(Driver& game) {
    game.press("Name_Activate").wait(1);
    return game.hasLayer("ClothingAddInfoLayer");
}
// Popup cannot be deduced from a lambda, so each caller names it. The maker runs after home has
// opened, which lets it use the running scene, as the night tasks' row does, or change the game's
// state just before its popup is created.
template <class Popup>
Driver homeWith(std::function<Popup*()> make, int z = 50) {
    auto game = home();
    game.add(make(), z);
    game.wait(1);
    return game;
}

// A count kept for each of up to a hundred things, at nought for all: whatever the save beneath holds, the screen that
// offers the next one has one to offer.
std::vector<SavedValue> noneOf(const SaveKey::Int<1>& key) {
    std::vector<SavedValue> save;
    for (int each = 0; each < 100; ++each) save.emplace_back(key.at(each).text(), 0);
    return save;
}

// The night market's puzzle popup and collection book, opened from its hub on a day of its event.
Driver nightAnd(std::vector<std::string_view> buttons, std::vector<SavedValue> save = {}) {
    save.emplace_back("Int_Game_Money_Value", 200000);
    // The date is fixed so that the event is on whatever day the table is run.
    auto game = atNightHub({.save = std::move(save), .date = "2026-03-04T12:00:00"});
    for (const std::string_view button : buttons) game.press(button).wait(1.5);
    return game;
}
// The puzzle popup lies over the hub and the collectible's dialog over the book, each with its own
// button to reopen it. The rows therefore name the button and the layer, and wrap this call to fit
// beneathAnswers.
bool nightAnswers(Driver& game, std::string_view button, std::string_view layer) {
    game.press(button).wait(1);
    return game.hasLayer(layer);
}

// The wishing shrine of the festival's days.
Driver shrineAnd(const Way& way) {
    auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true}}, .date = "2026-03-04"});
    game.press("Btn_Activity_Pray").wait(1.5);
    // The shrine's own row passes an empty way, and calling an empty std::function throws.
    if (way) way(game);
    return game;
}
bool shrineAnswers(Driver& game) {
    game.press("Touch_Pray.png").wait(1);
    return game.hasLayer("UI_Layer_PrayHelp");
}

// The rooftop by day, with tonight's story told.
Driver rooftopAnd(std::vector<std::string_view> buttons, std::vector<SavedValue> save = {}) {
    // These two are added to whatever the row brings, so a row lists only what is special to it,
    // such as the restaurant for UI_Layer_Top_Trim.
    save.insert(save.end(), {{"Bool_Clear_Home_Func_5", true}, {"Bool_House_Top_Story", false}});
    auto game = homeAnd("Btn_Info_Id_5", std::move(save));
    for (const std::string_view button : buttons) game.press(button).wait(1.5);
    return game;
}
// Probes with the help button, so it suits the rows whose own layer is not the help. The help's
// row asks for the monthly layer instead, because a help layer that had failed to close would pass
// here.
bool rooftopAnswers(Driver& game) {
    game.press("Btn_Break_Help.png").wait(1);
    return game.hasLayer("UI_Layer_HouseTopHelp");
}

Way leaveLevel = [](Driver& game) {
    // A level that is already paused must not be paused again, so the button is pressed only if
    // the pause layer is not up. The next press needs that layer in either case.
    if (!game.hasLayer("UI_Layer_Pause")) game.press("Btn_Pause.png").wait(1);
    game.press("Pause_Name_0").waitFor<SceneHome>();
};

// Every screen and popup that is built adds its row here, roughly in the order in which a player meets them: the class
// that shows it, how a player reaches it, its own way out, and what must answer a tap once it has gone.
const ScreenVisit kScreens[] = {
    {"PrivacyLayer", [] { return waited(Driver::launched(), 4); }, press("Name_Yes_Ing"), startAnswers},
    {"SceneBrightfen",
     [] {
         // With this flag saved, the launch goes past the PrivacyLayer of the row above and comes
         // to rest at the start scene.
         return waited(Driver::launched({.save = {{"Bool_Privacy_Value", true}}}), 5);
     },
     [](Driver& game) { game.start().wait(1.5); }, storyAnswers},
    {"UI_Layer_Updata",
     [] {
         // The one row that saves 0 here, which has the note appear over home by itself; the
         // others that set this value use 52.
         auto game = Driver::loaded({.save = {{"Int_Show_Up_Data_Id", 0}}});
         game.open(Screens::home()).wait(2.5);
         return game;
     },
     press("Name_True"), homeAnswers},
    {"UI_Layer_GoShop",
     [] {
         auto game = Driver::loaded({.save = {{"Int_Show_Up_Data_Id", 52}}});
         // Both flags are set after the load and before home opens, because the layer is to come
         // up with home, without a press.
         DataServerData.CurrentVersion = false;
         DataServerData.NewerVersion = true;
         game.open(Screens::home()).wait(2.5);
         return game;
     },
     press("Name_Good_No"), homeAnswers},
    {"MapGoodLayer",
     [] {
         // Due from the first restaurant on: the first home, at restaurant 0, leaves it for the next.
         auto game = home({{"Game_Time_Bool_New_Day", 10}, {"Bool_Teach_Id_1", false}, {"Int_Game_Scene_Id", 0}});
         // Set on the running game and not in the save, so that only the home opened next sees
         // restaurant 1.
         DataSceneInfo.StorySceneId = 1;
         game.open(Screens::home()).wait(2.5);
         return game;
     },
     press("Name_Good_No"), homeAnswers},
    {"UI_Layer_Home_Teach",
     [] {
         auto game = Driver::loaded({.save = {{"Int_Game_Scene_Id", 3},
                                              {"Int_Game_Scene_Level", 0},
                                              {"Bool_Clear_Home_Func_0", true},
                                              {"Bool_Play_Story", false},
                                              {"Int_Show_Up_Data_Id", 52}}});
         game.open(Screens::home(Screens::Reopen::LevelEntry)).wait(2);
         return game;
     },
     [](Driver& game) {
         // These taps finish the lesson but do not remove its layer. The row therefore ends with a
         // check of its own, which counts the lesson as showing only while its text is there.
         game.tap(Point{700, 500}).wait(1).tap(Point{700, 500}).wait(1);
     },
     homeAnswers, [](const Driver& game) { return game.showsText("Home_Teach_Clear_2"); }},
    {"SceneHome",
     [] {
         // Home has no screen beneath it to return to. Its way out leads on into the decoration
         // scene, and its answer is that Btn_Break_Red.png there leads back.
         return home({{"Bool_Clear_Home_Func_3", true}});
     },
     press("Btn_Info_Id_3"),
     [](Driver& game) { return game.press("Btn_Break_Red.png").waitFor<SceneHome>().scene() == "SceneHome"; }},
    {"UI_Layer_Setting", [] { return homeAnd("Btn_Map_Id_4"); }, press("Btn_Clear.png"), homeAnswers},
    {"UI_Layer_Cate", [] { return homeAnd("Btn_Map_Id_1"); }, press("Btn_Clear.png"), homeAnswers},
    {"UI_Layer_GuiShi_Cate",
     [] {
         auto game = atNightHub({});
         game.press("Btn_Map_Id_1").wait(1.5);
         return game;
     },
     press("Btn_Clear.png"), nightHubAnswers},
    {"UI_Scene_GuiShi", [] { return atNightHub({}); }, press("Btn_Break_Red.png"), rooftopAnswers},
    {"UI_Layer_GuiShi_Main", [] { return atNightHub({.open = 1}); }, press("Btn_Clear.png"), nightHubAnswers},
    {"UI_Layer_Hero", [] { return homeAnd("Btn_Map_Id_2"); }, press("Btn_Clear.png"), homeAnswers},
    {"UI_Layer_DayTask",
     [] {
         return homeAnd("Btn_Right_Id_0", {{"Bool_Clear_Home_Func_0", true}});
     },
     press("Btn_Clear.png"), homeAnswers},
    {"UI_Layer_DayTask_Gs", [] { return homeWith<Layer>([] { return Screens::nightTasks(stage().scene(), {}); }); },
     press("Btn_Clear.png"), homeAnswers},  // the night market's, which its hub will open
    {"UI_Layer_Story", [] { return homeAnd("Btn_Map_Id_3"); }, press("Btn_Clear.png"), homeAnswers},
    {"UI_Layer_Agate",
     [] {
         return homeAnd("Btn_Right_Id_1", {{"Bool_Clear_Home_Func_0", true}});
     },
     press("Btn_Clear.png"), homeAnswers},
    {"UI_Layer_PetPray", [] { return shrineAnd({}); }, press("Btn_Clear.png"), homeAnswers},
    {"UI_Layer_ActCoin",
     [] {
         return homeAnd("Btn_Activity_Coin", {{"Bool_Clear_Home_Func_0", true}});
     },
     press("Btn_Clear.png"), homeAnswers},
    {"UI_Layer_GuestAct",
     [] {
         auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true}}, .date = "2026-05-20"});
         game.press("Name_Limit").wait(1.5);
         return game;
     },
     press("Btn_Clear.png"), homeAnswers},
    {"UI_Layer_Activity", [] { return atEvent("2026-03-04", "Btn_Activity_Id_6"); }, press("Btn_Clear.png"),
     homeAnswers},
    {"UI_Layer_Activity_Cloth", [] { return atEvent("2026-05-20", "Btn_Activity_Id_9"); }, press("Btn_Clear.png"),
     homeAnswers},
    {"UI_Layer_PrayHelp", [] { return shrineAnd(press("Touch_Pray.png")); }, press("Name_True"), shrineAnswers},
    {"UI_Layer_NoVit",
     [] {
         auto game = home();
         // The layer is raised by a direct call on the scene, so home has to be running before
         // find looks for it.
         game.find<SceneHome>()->ShowAddVitLayer();
         return waited(std::move(game), 1);
     },
     press("Name_Rest"), homeAnswers},
    {"UI_Layer_Main", [] { return atLevelEntry({}); }, press("Btn_Clear.png"), homeAnswers},
    {"UI_Layer_Pet",
     [] {
         return homeAnd("Btn_Info_Id_4", {{"Int_Game_Scene_Id", 4}});
     },
     press("Btn_Clear.png"), homeAnswers},
    {"UI_Layer_UpGoods", [] { return entryAnd({.mode = Mode::Money, .restaurant = 1}, press("State_Up.png")); },
     press("Btn_Clear.png"), entryAnswers},
    {"UI_Level_Setting",
     [] {
         return entryAnd({.mode = Mode::Money, .restaurant = 8},
                         [](Driver& game) { game.tap(sight::label("Setting_Model_ZiXuan")).wait(1.5); });
     },
     press("Name_Cancel"), entryAnswers},
    {"SceneDecoration",
     [] {
         return homeAnd("Btn_Info_Id_3", {{"Bool_Clear_Home_Func_3", true}});
     },
     press("Btn_Break_Red.png"), homeAnswers},
    {"SceneClothing", [] { return wardrobeAnd({}); }, press("Btn_Break_Red.png"), homeAnswers},
    {"SceneHouseTop", [] { return rooftopAnd({}); }, press("Btn_Break_Red.png"), homeAnswers},
    {"UI_Layer_Top_Monthly", [] { return rooftopAnd({"Btn_Top_Monthly"}); }, press("Btn_Clear.png"), rooftopAnswers},
    {"UI_Layer_Top_Event", [] { return rooftopAnd({"Btn_Top_Id_2"}); }, press("Btn_Clear.png"), rooftopAnswers},
    {"UI_Layer_HouseTopHelp", [] { return rooftopAnd({"Btn_Break_Help.png"}); }, press("Name_True"),
     [](Driver& game) { return game.press("Btn_Top_Monthly").wait(1).hasLayer("UI_Layer_Top_Monthly"); }},
    {"UI_Layer_Top_Swop", [] { return rooftopAnd({"Btn_Top_Id_0"}); }, press("Btn_Clear.png"), rooftopAnswers},
    {"UI_Layer_Top_Trim",
     [] {
         return rooftopAnd({"Btn_Top_Id_1"}, {{"Int_Game_Scene_Id", 4}});
     },
     press("Btn_Clear.png"), rooftopAnswers},
    {"UI_Layer_Top_Cloth", [] { return rooftopAnd({"Btn_Top_Id_3"}); }, press("Btn_Clear.png"), rooftopAnswers},
    {"SceneClothingAddInfo", [] { return wardrobeAnd({"Btn_Break_Add.png"}); }, press("Btn_Clear.png"),
     wardrobeAnswers},
    {"ClothingAddInfoLayer",
     [] {
         // The first button opens SceneClothingAddInfo and the second opens this dialog over it,
         // so cancelling must land on that layer and not on the wardrobe.
         return wardrobeAnd({"Btn_Break_Add.png", "Name_Activate"}, noneOf(SaveKey::kOutfitSectionBonus));
     },
     press("Name_Cancel"), bonusAnswers},
    {"CloseDecoLayer", [] { return editorAnd(press("Btn_Break_Save.png")); }, press("Name_Break"), editorAnswers},
    {"ExitDecoraLayer", [] { return editorAnd(press("Btn_Break_Red.png")); }, press("Name_Break"), editorAnswers},
    {"UI_Scene_Fix",
     [] {
         auto game =
             Driver::loaded({.save = {{"Int_Fix_Cat_Id", 1}, {"Bool_Play_FixCat", true}, {"Int_Show_Up_Data_Id", 52}}});
         // Skipping the repair leads to home with the level entry already open, which is why the
         // row is tested by entryAnswers and not homeAnswers.
         game.open(Screens::repair(1, false)).wait(1);
         return game;
     },
     [](Driver& game) { game.press("Btn_Break_Skip.png").waitFor<SceneHome>().wait(2); }, entryAnswers},
    {"SceneGame", [] { return level(); }, leaveLevel, homeAnswers},
    {"UI_Layer_Pause", [] { return levelAnd("Btn_Pause.png"); }, press("Pause_Name_2"), levelAnswers},
    {"UI_Layer_Menu", [] { return levelAnd("Btn_Menu.png", 7); }, tapBeside, levelAnswers},
    {"OverTeachCom",
     [] {
         auto game = Driver::inLevel(
             {.mode = Mode::Money,
              .save = {{"Int_Free_Revive", 0}, {"Bool_Teach_Id_0", false}, {"Int_Show_Up_Data_Id", 52}}});
         // This one is left without a press: the row waits until LayerPropShow follows it. The
         // test then closes that offer and expects the result scene.
         game.waitFor<OverTeachCom>(60);
         return game;
     },
     [](Driver& game) { game.waitFor<LayerPropShow>(30).wait(0.6); },
     [](Driver& game) { return game.press("Btn_Clear.png").waitFor<SceneGameOver>(10).has<SceneGameOver>(); }},
    {"LayerPropShow", lostLevel, press("Btn_Clear.png"), [](Driver& game) { return game.has<SceneGameOver>(); }},
    {"SceneGameOver",
     [] {
         auto game = lostLevel();
         // Closing the rescue offer ends the level, and Level_Again then starts another, so what
         // answers at the end is a new level and not the lost one.
         game.press("Btn_Clear.png").waitFor<SceneGameOver>(1).wait(1);
         return game;
     },
     [](Driver& game) { game.press("Level_Again").wait(6); }, levelAnswers},
    {"LoadingStory",
     [] {
         auto game = Driver::loaded();
         // The wait is short because this screen moves on to the story by itself. Leaving it means
         // waiting until the story is the scene and the fade is over, as a tap during the fade
         // would prove nothing.
         game.open(Screens::storyLoading(0, 0)).wait(0.3);
         return game;
     },
     [](Driver& game) { game.waitUntil([&] { return game.scene() == "SceneStory" && !stage().fading(); }); },
     storyAnswers},
    {"SceneStory", [] { return opened([] { return Screens::story(0, 0); }); }, press("Btn_Break_Skip.png"),
     entryAnswers},
    {"Scene_Story_Activity", [] { return opened([] { return Scene_Story_Activity::scene(6, 0, false); }); },
     press("Btn_Break_Skip.png"), homeAnswers},
    {"SceneHouseStory", [] { return opened([] { return SceneHouseStory::scene(); }); },
     [](Driver& game) {  // it has no way out but its end: read on, and take the first option
         // Ends as soon as the scene changes, and after 40 rounds at the latest, so a story that
         // never ends fails its row instead of hanging it. A round waits 1.5 seconds, or 2.5 with
         // an option, so the loop waits for 100 seconds at most.
         for (int line = 0; line < 40 && game.scene() == "SceneHouseStory"; ++line) {
             if (game.hasButton("OptionNode.png"))
                 game.wait(1).press("OptionNode.png");
             else
                 game.tap({780, 360});
             game.wait(1.5);
         }
         // Gives the scene that follows the story time to arrive before the rooftop is probed.
         game.wait(3);
     },
     rooftopAnswers},
    {"Scene_Thing", [] { return opened([] { return Scene_Thing::scene(); }); }, press("Btn_Break_Red.png"),
     [](Driver& game) {  // the rooftop, with the event heroes open again
         game.wait(3).press("Btn_Clear.png").wait(1);
         return rooftopAnswers(game);
     }},
    {"Layer_Shield_SaveData",
     [] {
         auto game = Driver::loaded({.save = {{"Int_Show_Up_Data_Id", 52}}});
         game.open(Screens::home()).wait(1);
         game.add(make<Layer_Shield_SaveData>(), 50)->SetSaveShowShield(true);
         // Waits for the button itself and not for a fixed time, since the way out has to press
         // it.
         game.waitUntil([&] { return game.hasButton("Name_True"); });
         return game;
     },
     press("Name_True"), homeAnswers},
    {"UI_Layer_SaveData", [] { return homeAnd("Btn_Map_Id_5"); }, press("Btn_Clear.png"), homeAnswers},
    {"Layer_Delete_GameData",
     [] {
         auto game = homeAnd("Btn_Map_Id_5");
         game.press("Name_LogIn_Delete").wait(1);
         return game;
     },
     press("Name_Cancel"), cloudAnswers},
    {"Layer_Delete_Hint",
     [] {
         auto game = atHome({.save = {{"String_Use_Id", "mei"}, {"Bool_Privacy_Value", true}},
                             .addresses = {.game = "http://cloud.test"}});
         // Installed before the presses, because the deletion at the end of the next line is
         // answered from here. Every request gets status 200 with the body DeadFail, whatever it
         // asks for, and that reply is what brings up the hint.
         game.http().answerWith([](const HttpRequest&) { return HttpResponse{200, "DeadFail"}; });
         game.press("Btn_Map_Id_5").wait(1.5).press("Name_LogIn_Delete").wait(61).press("Name_Delete").wait(4);
         return game;
     },
     [](Driver& game) { game.press("Name_True").waitUntil([&] { return game.scene() == "SceneBrightfen"; }).wait(3); },
     startAnswers},
    {"UI_Layer_Actvity_Buy",
     [] {
         return homeWith<UI_Layer_Actvity_Buy>([] {
             // Set inside the maker, and so after home has opened, because home is the screen that
             // starts events. The value must be in place before the dialog is created.
             DataServerData.ActivityId = 6;
             auto* dialog = UI_Layer_Actvity_Buy::create();
             dialog->BuyGoodsOthers(40, 6000, 14, {});
             return dialog;
         });
     },
     press("UI_Layer_Goods_Buy/Btn_Clear.png"), homeAnswers},
    {"UI_Scene_BuyGuiShiLayer", [] { return nightAnd({"Btn_Buy.png"}, noneOf(SaveKey::kPuzzlePieces)); },
     press("Name_Cancel"), [](Driver& game) { return nightAnswers(game, "Btn_Buy.png", "UI_Scene_BuyGuiShiLayer"); }},
    {"UI_Scene_GuiShi_Collect",
     [] {
         return nightAnd({"Btn_GuiShi_Id_1", "Collect/ID_Name_1.png"});
     },
     press("Btn_Clear.png"), nightHubAnswers},
    {"UI_Scene_BuyCollect_Layer",
     [] {
         // The first button opens the book and the second the dialog over it. Cancelling returns
         // to the book, so the answer presses the book's Name_Clear and not a button of the hub.
         return nightAnd({"Btn_GuiShi_Id_1", "Name_Clear"}, noneOf(SaveKey::kCollectible));
     },
     press("Name_Cancel"), [](Driver& game) { return nightAnswers(game, "Name_Clear", "UI_Scene_BuyCollect_Layer"); }},
    {"RewardPopup",
     [] {
         return homeWith<RewardPopup>([] {
             return Other_Layer_GetAward::create()->PlayActTowNum(RewardKind::Coins, RewardKind::PlumTokens, 500, 1);
         });
     },
     tapAnywhere, homeAnswers},
};

}  // namespace

// The view stays valid until the program ends. The table holds std::function objects and is built
// during start-up, so a global of another source file must not call this while it is itself being
// initialised.
std::span<const ScreenVisit> everyScreen() { return kScreens; }
