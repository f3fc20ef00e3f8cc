// The wishing shrine of the story activity: a pool of six prizes, one of them the activity's pet, paid for in the
// activity's money. Each wish takes one prize still in the pool, at random, and costs more than the one before; after
// six the pool is empty. The wish on which the pet comes may be fixed in advance, as the pool before it decided.
#pragma once

#include <array>

#include "engine/base/random.h"
#include "ui/popup.h"

class SceneHome;

namespace PetPrayer {

inline constexpr int kPrizes = 6;
inline constexpr int kPet = 17;  // the prize pet, a pet of the fifth band of restaurants
inline constexpr int kNoGuarantee = -1;

// By prize: the pet, luxury, jade, silk, coins, plum tokens.
enum Prize { Pet = 0, Luxury = 1, Jade = 2, Silk = 3, Coins = 4, PlumTokens = 5 };
inline constexpr std::array<int, kPrizes> kAmounts{1, 5, 5, 10, 5000, 10};
// Of the next wish, by the number of prizes drawn already.
inline constexpr std::array<int, kPrizes> kPrices{108, 258, 368, 688, 1088, 1288};

using Drawn = std::array<bool, kPrizes>;

// The wish (0 to 5) on which a new pool gives its pet, from a roll of 0 to 999; mostly the last.
int guaranteeFromRoll(int roll);
// A stored guarantee as the draw may use it: anything but a wish of the pool counts as none.
int usableGuarantee(int stored);
// Out of 1000, the chances of the pet, of luxury or jade, and of the other three, by what is left in the pool.
std::array<int, 3> groupWeights(const Drawn& drawn);
// One wish: the prize taken, or -1 when the pool is empty. `guarantee` is the wish that must give the pet; one out
// of range counts as none.
int drawPrize(const Drawn& drawn, int guarantee, engine::Dice& dice);

}  // namespace PetPrayer

class UI_Layer_PetPray : public Popup {
public:
    explicit UI_Layer_PetPray(SceneHome* home);

private:
    void InitCreateRule(Node* panel);
    void InitData();
    void InitPetActFunc(Node* panel);
    void InitGoodsFunc(Node* panel);

    void BtnPetPrayFunc();
    void SendGoodsValue(int prize);
    void UpGoodsPrice();
    void PlaySellOutAct(int prize, bool stamp);
    void HintMoneyConsume(int price);

    int drawnCount() const;

    SceneHome* home_;  // whose child this is
    PetPrayer::Drawn drawn_{};
    int guarantee_ = PetPrayer::kNoGuarantee;
    Handle<Button> wish_;
    Handle<Label> price_;
};

// The rules of the shrine, in four short paragraphs.
class UI_Layer_PrayHelp : public Popup {
public:
    UI_Layer_PrayHelp();
};
