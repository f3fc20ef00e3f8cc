// The cat's scene. Steps 0 to 8 each repair a part of the inn, step 9 ends that story with a question, and from then
// on the cat asks its quiz.
#pragma once

#include "custom/cat_bubble.h"
#include "data/cat_quiz.h"
#include "ui/room/fix_goods_layer.h"
#include "ui/texts.h"

class UI_Scene_Fix : public FixGoodsLayer {
public:
    UI_Scene_Fix(int step, bool eventQuiz);

    bool touchBegan(const Touch& touch) override;

private:
    void CatInitFlow();
    void addRepairButton();
    void FixButtonFunc();
    void ChatTextInfo(double delay);
    void nextChatLine();

    void addCatButton();
    void CatStoryEndQuestion(int text, Callback next);
    void CatQAButtonFunc(bool right);

    void CatDayQuestion();
    void CatSeleteButton(QuizOption option);

    void offerOptions(const Text& upper, const Text& lower, std::function<void(QuizOption)> chosen);
    void CatShowActHero();
    void rewardIf(bool right);
    void CreatePlayGetGoods();
    void finishStep();
    void CatEndInit();

    int step_;
    int line_ = 0;
    CatQuiz quiz_;
    bool optionsOpen_ = false;
    Handle<CatBubble> bubble_;
    Handle<Button> repairButton_;
    std::array<Handle<Button>, 2> options_;
};
