// The cat's quiz: which question is asked, which option is right, and what an answer changes in the save.
#pragma once

#include <string_view>

enum class QuizOption { A, B };

struct CatQuiz {
    bool event = false;  // of the spring festival, rather than the daily one
    int number = 0;

    static CatQuiz draw(bool event);
    // Whether the cat has a festival question for today: up to three, once the money mode is open.
    static bool festivalQuestionWaiting();

    std::string_view dictionary() const { return event ? "Cat_Info_Xc" : "Cat_Info"; }
    QuizOption rightOption() const;
    void recordAnswer() const;  // right or wrong
};
