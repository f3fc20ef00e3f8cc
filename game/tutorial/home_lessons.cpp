// The lessons that the home screen gives on arrival. Each explains one button, and takes all touches until it is over.
#include <algorithm>

#include "data/save_keys.h"
#include "home/scene_home.h"
#include "tutorial/teach_scene_com.h"
#include "ui/toolkit.h"

namespace {

// An x is measured from the right edge of the screen, as the buttons' is; a y is that of the content.
struct HomeLesson {
    int number;
    int text;
    Point button;
    float lightScale, circleScale;
    float textX;
    std::optional<Point> finger;
    std::optional<int> opens;  // this entry, at a tap on the button; without one, any touch will do
};

constexpr HomeLesson kLessons[] = {
    {0, 0, {-230, 65}, 0.7f, 0.75f, -560, Point{-255, 65}, 1},  // the money mode
    {1, 2, {-330, 65}, 0.7f, 0.75f, -690, {}, {}},              // the challenges
    {3, 1, {-100, 90}, 0.9f, 0.9f, -560, {}, 0},                // back to the campaign
};

Point onScreen(Point place) {
    return place + Point{visibleSize().width, (visibleSize().height - kContentSize.height) / 2};
}

}  // namespace

class UI_Layer_Home_Teach : public TeachSceneCom {
public:
    UI_Layer_Home_Teach(SceneHome* home, const HomeLesson& lesson) : home_(home), lesson_(lesson) {
        GameTeachInitFunc(false);
        SetShowTeachNode(false);
        CreateShadowLayer(this);
        after(1, [this] { explain(); });
        TouchDispatcher(true);
    }

    bool touchBegan(const Touch& touch) override {
        if (state_ == State::Dismissed) {
            SetTouchSwallow(false);  // the second tap of an impatient pair has hit nothing
        } else if (state_ == State::Shown) {
            if (!lesson_.opens || GameControl::BoolRectTouch(highlight(kItemLight), touch.position)) finish();
        }
        return true;
    }

private:
    enum class State { Arriving, Shown, Dismissed, Followed };

    void explain() {
        state_ = State::Shown;
        CreateShowyNode(kItemLight, onScreen(lesson_.button), lesson_.lightScale);
        CrateCircleNode(onScreen(lesson_.button), lesson_.circleScale);
        SetHomeTeachText(lesson_.text);
        SetTeachNodePost(false, onScreen({lesson_.textX, 290}));
        if (lesson_.finger) CrateFingerNode(onScreen(*lesson_.finger), false);
    }

    void finish() {
        state_ = lesson_.opens ? State::Followed : State::Dismissed;
        DeleteTeachInit();
        DeleteShadowLayer();
        GameControl::SetBoolDataInfoValue(SaveKey::kLessonPending, false, lesson_.number);
        if (!lesson_.opens) return;
        home_->GoToBtnFunc(*lesson_.opens);
        after(0.5, [this] { SetTouchSwallow(false); });
    }

    Handle<SceneHome> home_;
    const HomeLesson& lesson_;
    State state_ = State::Arriving;
};

Layer* Screens::homeLesson(SceneHome* home, int lesson) {
    const auto found = std::ranges::find(kLessons, lesson, &HomeLesson::number);
    return found == std::end(kLessons) ? nullptr : make<UI_Layer_Home_Teach>(home, *found);
}
