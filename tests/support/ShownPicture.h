#pragma once
// What the screen shows of a view, to tell a picture that no longer fits the
// scene from a fresh one.
#include <QImage>

class COGLView;

namespace lvxtest {

// The view's window as the screen shows it now.
QImage ShownPicture(COGLView& view);
// Equal but for the level or two of rounding by which two drawings of the same
// scene may differ.
bool SamePicture(const QImage& a, const QImage& b);

}  // namespace lvxtest
