// The two popups of the decoration editor.
#pragma once

#include <vector>

#include "ui/popup.h"
#include "ui/prompt.h"

class SceneDecoration;

// The checkout: the previewed items that are not owned. The ticked ones are bought, the others put back.
class CloseDecoLayer : public Popup {
public:
    explicit CloseDecoLayer(SceneDecoration* editor);

private:
    struct Entry {
        int kind, item;
        bool ticked = true;
    };

    void CreateListView();
    void SeleteGoodsButtonFunc(Entry& entry, Node* card, Sprite* mark);
    void CloseButtonFunc();
    int total() const;

    Handle<SceneDecoration> editor_;
    std::vector<Entry> entries_;
    Handle<Label> totalLabel_;
};

// Asks whether to leave without saving.
class ExitDecoraLayer : public Prompt {
public:
    ExitDecoraLayer();
};
