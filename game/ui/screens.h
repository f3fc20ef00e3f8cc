// How screens open one another without knowing each other's insides.
// Each of these is defined beside the screen that it makes.
#pragma once

#include <functional>

namespace engine {
class Layer;
class Node;
class Scene;
}  // namespace engine
class SceneHome;
class SceneHouseTop;

namespace Screens {

// The panel that the home screen opens again on arrival.
enum class Reopen { Nothing, LevelEntry, StoryList, Activity };

engine::Scene* startUp();
engine::Scene* home(Reopen reopen = Reopen::Nothing);
engine::Scene* level();  // the level that was prepared last
engine::Scene* story(int restaurant, int chapter);
engine::Scene* storyLoading(int restaurant, int chapter);
engine::Scene* activityStory(int activity, int chapter, bool award);  // award: just bought, so it may pay
engine::Scene* repair(int step, bool quiz);
engine::Scene* decoration();
engine::Scene* clothing();
engine::Scene* rooftop(bool heroesOnArrival = false);  // with the event heroes' panel opened on arrival
engine::Scene* rooftopStory();                         // the story of the day, as the evening's way up to the rooftop
// The night market's hub: with 1 it opens the main run's entry once it has arrived, with 4 the second run's.
engine::Scene* nightHub(int open);

// The wait dialog of the automatic cloud save, already at work. Whatever comes of it, it continues start-up.
engine::Layer* startUpCloudSave();

// Popups over the home screen. The level entry is that of the current play mode, and appears after the delay, if any.
engine::Layer* levelEntry(SceneHome* home, double delaySeconds);
engine::Layer* dishCatalogue();
engine::Layer* heroGallery();
engine::Layer* storyList(bool delayed);
engine::Layer* homeLesson(SceneHome* home, int lesson);  // null if there is no such lesson
engine::Layer* adTrack(SceneHome* home);
engine::Layer* cloudSave(SceneHome* home);
engine::Layer* dailyTasks(SceneHome* home);
engine::Layer* petPrayer(SceneHome* home);
// The running event's own screen, the story activity's or the clothing activity's; null while it has none. The home
// opens it again, delayed, after the event's story.
engine::Layer* activityScreen(SceneHome* home, bool delayed = true);
engine::Layer* activityShop(SceneHome* home);
engine::Layer* guestOutfitEvent(SceneHome* home);  // hides the home's activity money while it is open

// The night market's daily tasks, which its hub adds to itself at `kPopupZ`; their rewards are shown on the hub.
struct NightTaskLinks {
    std::function<void()> refreshBalances, refreshTaskDot;
    std::function<void()> openSecondRun;  // the entry of the second stall, for a task's go button
};
engine::Layer* nightTasks(engine::Node* hub, NightTaskLinks links);
// The pets, to keep at home or, once the level entry has made way, to carry into the level of the current play mode.
engine::Layer* pets(SceneHome* home, bool atHome);
// Over the level entry: it points at the card of the dish or the station, and calls `buy` at the tap.
engine::Layer* upgradeLesson(bool station, std::function<void()> buy);

// The rooftop's panels, which its hub adds to itself.
engine::Layer* rooftopExchangeShop(SceneHouseTop* hub);
engine::Layer* rooftopInteriorShop(SceneHouseTop* hub);
engine::Layer* eventHeroes(SceneHouseTop* hub, bool delayed);  // delayed: its boards are built a moment later
engine::Layer* heroWardrobe(SceneHouseTop* hub);

// Popups over a level.
engine::Layer* pausePopup();
engine::Layer* dishListPopup();

}  // namespace Screens
