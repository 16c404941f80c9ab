#pragma once
// The 22 images of tool bar 128, 16 x 15 each, drawn from the vector strip
// ToolBarImages.svg in the resources, so that they stay sharp at 1x and 2x.
#include <QIcon>
#include <QImage>

constexpr int kToolBarImageCount = 22;
constexpr int kToolBarImageWidth = 16;
constexpr int kToolBarImageHeight = 15;

// The whole strip, images side by side, at scale times the nominal size.
QImage ToolBarStrip(int scale);
// One image at 1x and 2x; an empty icon for an index outside the strip.
QIcon ToolBarImage(int index);
