// The tags and z-orders that mean the same on every screen.
#pragma once

inline constexpr int kBackdropShadeTag = 400;
inline constexpr int kWaitOverlayTag = 404;
inline constexpr int kFadingTreeTag = 410;   // all below this node fade with their popup
inline constexpr int kFadingNodeTag = 413;   // this node fades with its popup
inline constexpr int kKeepColourTag = 418;   // it and all below it are never greyed
inline constexpr int kKeepRunningTag = 530;  // it and all below it are never paused
inline constexpr int kStayPausedTag = 716;   // it and all below it are left out when the whole scene resumes

inline constexpr int kDimmerZ = -10;
inline constexpr int kContentZ = 2;  // labels, captions, coloured buttons and scroll views, unless told otherwise
inline constexpr int kBadgeZ = 10;
inline constexpr int kPopupZ = 50;     // on a hub screen: what a button opens
inline constexpr int kOverlayZ = 100;  // hints, the wait overlay and the scene shade
