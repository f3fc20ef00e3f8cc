// The modal "please wait" that covers the screen while the host shows a video or logs in.
#pragma once

#include "ui/touch_layers.h"

inline constexpr double kLongestWaitSeconds = 5;

class PayShieldLayer : public TouchParentLayer {
public:
    PayShieldLayer();
};

namespace GameControl {

void AdsVedioCreateShieldLayer();  // puts one up for `kLongestWaitSeconds` at most
// Takes one down after the delay. Nothing if none is up now.
void PayRemoveChildLayerIng(double delay);
void IosLogInHintText(bool show);  // puts one up without a time limit, or takes it down after half a second

}  // namespace GameControl
