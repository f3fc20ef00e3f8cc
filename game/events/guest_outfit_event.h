// The guest-outfit activity that runs beside a clothing activity: two new outfits of one kind of guest, shown on a
// figure that plays in its new clothes, and unlocked with luxury. Once unlocked they are the guest's to wear.
#pragma once

#include <array>

#include "ui/popup.h"

class SceneHome;

namespace GuestOutfitEvent {

inline constexpr int kFirstOutfit = 6;  // the two offered are this one and the next
// The kind of guest dressed by each guest-outfit activity; no other activity has one.
inline constexpr std::array kGuestKinds{3, 1};
int guestKindOf(int activity);  // kNoIndex for none

}  // namespace GuestOutfitEvent

class UI_Layer_GuestAct : public Popup {
public:
    explicit UI_Layer_GuestAct(SceneHome* home);

    int selected() const { return selected_; }

private:
    void InitCreate(Sprite* panel);
    void InitCreateCloth(Sprite* panel);
    void InitCreateState();
    void KindStateUpData();
    void SelectClothButton(int index);
    void SetClothIdPush(int index);
    void BoolClearCloth(int outfit);
    void BtnClothClearFunc(Button* button, int outfit);
    void ClearButtonFunc();

    SceneHome* home_;  // whose child this is
    int kind_ = kNoIndex;
    int selected_ = kNoIndex;
    std::array<Handle<Button>, 2> cells_;
    std::array<Handle<Node>, 2> ownedTags_;
    Handle<Node> preview_, buyHolder_;
    Handle<Sprite> frame_, luxuryBar_;
    Handle<Label> luxury_;
};
