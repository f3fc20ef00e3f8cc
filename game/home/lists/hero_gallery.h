// The people met so far: a strip of portraits, and the chosen one's figure, name and description.
#pragma once

#include <vector>

#include "home/lists/list_frame.h"

class UI_Layer_Hero : public ListFrame {
public:
    UI_Layer_Hero();

private:
    void InitHeroInfo();
    void SetSeleteHeroId(int place);

    std::vector<int> heroes_;  // by place in the strip
    int selected_ = -1;
    Handle<Node> frame_, stand_, info_;
};
