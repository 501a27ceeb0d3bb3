#pragma once
// Fixed metrics of the program's own window frames.

// The caption height that font sizes are scaled by (a window caption is taken as 22 pixels).
constexpr int kCaptionHeight = 22;
// Point size of toast texts: 220 / caption height.
constexpr int kToastPointSize = 220 / kCaptionHeight;
