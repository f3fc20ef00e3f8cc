// The bases of every screen and popup: a layer that can dim what lies behind it, and one that also takes touches.
#pragma once

#include "ui/stagecraft.h"

inline constexpr int kDimmerOpacity = 180;
inline constexpr double kPopupCloseSeconds = 5.0 / 12;

// Tracks one black shade: the one it made last.
class ShadowLayer : public Layer {
public:
    // The dimmer behind a popup.
    void CreateShadowLayer(Node* parent, bool fade = true);
    void DeleteShadowLayer() { SetShowShadowLayer(false); }
    void SetShowShadowLayer(bool show);

    // A shade over the whole layer, under which its content can change.
    void SceneShadowInit();
    void SceneReplaceTime(double darkAt);      // dark so many seconds from now, with half a second of fade each way
    void SceneReplaceTimeOut(double seconds);  // dark at once, then clearing

private:
    Handle<Node> shade_;
};

// Once it listens it claims every touch, unless touchBegan() is overridden. Swallowing them makes it modal.
class TouchParentLayer : public ShadowLayer {
public:
    void TouchDispatcher(bool swallow) { listenToTouch(swallow); }
    void SetTouchSwallow(bool swallow) { setSwallows(swallow); }

    void touchCancelled(const Touch& touch) override { touchEnded(touch); }
};

// Shows nothing, and keeps touches from what lies beneath.
class ShieldLayer : public TouchParentLayer {
public:
    ShieldLayer() { TouchDispatcher(true); }
};
