/*
 * Picks a question number, judges the chosen option by a list of numbers, and records that an
 * answer was given. Festival questions follow the calendar and the day's answer count, so
 * recordAnswer is what moves draw on to the next one. Daily questions are random, and one answer
 * closes them until the daily reset.
 */
#include "data/cat_quiz.h"

#include <algorithm>

#include "data/calendar.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "data/tasks.h"
#include "engine/base/random.h"

using namespace GameControl;

namespace {

constexpr int kDailyQuestions = 54, kEventQuestions = 90, kEventQuestionsADay = 3;

// The questions whose second option is right. The texts are written to these lists.
constexpr int kDailyB[] = {0,  1,  3,  6,  9,  10, 11, 15, 16, 18, 21, 22, 24,
                           27, 28, 29, 31, 35, 39, 40, 46, 49, 51, 52, 53};
// Both lists must stay in ascending order, because rightOption searches them by halving.
constexpr int kEventB[] = {1,  3,  4,  6,  8,  11, 12, 13, 14, 17, 19, 21, 23, 26, 27, 28, 32, 34, 35, 37, 42, 44, 45,
                           46, 48, 49, 50, 53, 54, 56, 60, 62, 64, 65, 68, 69, 71, 73, 74, 78, 79, 81, 84, 86, 87};

}  // namespace

CatQuiz CatQuiz::draw(bool event) {
    if (!event) return {false, engine::dice().below(kDailyQuestions)};
    const int day = GetActXcCatIndexId();
    // An event quiz outside the festival days has no day to count from, so it draws from all the
    // event questions.
    if (day == kNoEvent) return {true, engine::dice().below(kEventQuestions)};
    // On festival day 2 with one answer given, the number is 3 * 2 + 1 = 7. Until that is
    // answered, another draw gives 7 again. The clamp keeps the number within the 90 questions.
    return {true,
            std::clamp(boundedSum(kEventQuestionsADay * day, DataSceneInfo.CatQuestionSum), 0, kEventQuestions - 1)};
}

bool CatQuiz::festivalQuestionWaiting() {
    return GetActXcCatIndexId() != kNoEvent && DataSceneInfo.CatQuestionSum < kEventQuestionsADay &&
           DataSceneInfo.HomeFuncOpen[HomeFunc::MoneyMode];
}

QuizOption CatQuiz::rightOption() const {
    const bool second =
        event ? std::ranges::binary_search(kEventB, number) : std::ranges::binary_search(kDailyB, number);
    return second ? QuizOption::B : QuizOption::A;
}

void CatQuiz::recordAnswer() const {
    DataLevelRead::SetTaskPlan(DailyTask::CatQuiz, 1);
    if (event) {
        // Memory and save change together, as draw and festivalQuestionWaiting read only the value
        // in memory.
        DataSceneInfo.CatQuestionSum = boundedSum(DataSceneInfo.CatQuestionSum, 1);
        SetIntDataInfoValue(SaveKey::kCatAnswersToday, DataSceneInfo.CatQuestionSum);
    } else {
        DataSceneInfo.CatQuestionOpen = false;
        SetBoolDataInfoValue(SaveKey::kCatQuestionOpen, false);
    }
}
