// The popup that tells the player what they have just been given: a picture, or one or two amounts of a currency, in a
// burst of light over a dimmed screen. The reward is credited before it opens; the popup changes nothing. Touches are
// ignored for a moment, so that the tap that earned the reward cannot close it, and then any tap closes it.
//
//     home->add(Other_Layer_GetAward::create(), 100)->PlayActTowNum(RewardKind::Coins, RewardKind::PlumTokens, 500, 1);
//     hub->add(RewardPopup::create()->showAmount(RewardKind::Jade, 5)->onClose(refreshBalances), 55);
#pragma once

#include <optional>

#include "ui/sound.h"
#include "ui/touch_layers.h"

// The kinds of a shown amount: the four of `PublicDataGame::ValuMoneyType`, and coins.
enum class RewardKind { PlumTokens = 0, Jade = 1, Silk = 2, Luxury = 3, Coins = 4 };

struct RewardLook {
    // The burst. The framed one holds what is shown on its child tagged 2; the bare one leaves room for two plates.
    std::string_view node = "GameAction/CommonAct/GetAwardNode.csb";
    std::optional<Sound> sound;  // the reward fanfare unless another sound is named
    double wait = 0.5;           // before a tap closes it
};

inline constexpr std::string_view kBareRewardNode = "GameAction/CommonAct/GetAwardNodeNull.csb";

class RewardPopup : public TouchParentLayer {
public:
    explicit RewardPopup(RewardLook look = {});
    static RewardPopup* create(RewardLook look = {}) { return make<RewardPopup>(look); }

    // In the frame: a picture of the caller's, or the icon of a currency with its amount.
    RewardPopup* showPicture(Node* picture, Point position, float scale);  // an editor node too
    RewardPopup* showPicture(std::string_view picture, Point position, float scale);
    RewardPopup* showAmount(RewardKind kind, int amount);
    // Two plates side by side, each with its icon and amount, that spring up as the burst ends.
    RewardPopup* PlayActTowNum(RewardKind first, RewardKind second, int firstAmount, int secondAmount);
    // Called as the popup starts to close.
    RewardPopup* onClose(Callback action);

    bool closable() const { return closable_; }
    bool touchBegan(const Touch& touch) override;

private:
    Node* holder() const;

    Handle<Node> burst_;
    Callback onClose_;
    bool closable_ = false;
};

// The two forms of the daily tasks, by their old names.
namespace Other_Layer_GetAward {
inline RewardPopup* create() { return RewardPopup::create({.node = kBareRewardNode}); }
}  // namespace Other_Layer_GetAward
namespace Other_Layer_Flower_Award {
inline RewardPopup* create(Sprite* picture, Point position, float scale) {
    return RewardPopup::create()->showPicture(picture, position, scale);
}
}  // namespace Other_Layer_Flower_Award
