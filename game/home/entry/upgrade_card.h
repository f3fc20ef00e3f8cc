// One side of the level entry: the next upgrade of a dish (left) or of a station (right), with its button.
// With nothing left to offer, a hanging couplet takes its place.
#pragma once

#include "home/entry/upgrade_offers.h"
#include "ui/stagecraft.h"

// It lies at the panel's origin.
class UpgradeCard : public Node {
public:
    // A card that is not `open` only ever shows the couplet.
    UpgradeCard(UpgradeKind kind, bool open, Callback onBuyTapped);

    const std::optional<UpgradeOffer>& offer() const { return offer_; }
    Button* buyButton() const { return buyButton_; }  // null while nothing is available
    Point picturePosition() const;

    // After this card's item was bought.
    void refresh();

private:
    void build();
    void addOffer(Node* card);
    void CreateFoodsInfo(Node* card);
    void CreateKitsInfo(Node* card);
    void addBuyButton(Node* card);
    void addCouplet();

    UpgradeKind kind_;
    Callback onBuyTapped_;
    std::optional<UpgradeOffer> offer_;
    Handle<Button> buyButton_;
};
