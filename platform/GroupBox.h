#pragma once
// A dialog template's group box: a frame whose line runs through the middle of
// the title's height, the title standing on the line, so the controls the
// template places just below the top edge sit inside the frame. It takes no
// clicks; the controls it frames are its siblings, not its children.
#include <QGroupBox>

class CGroupBox : public QGroupBox {
 public:
  explicit CGroupBox(const QString& title, QWidget* parent = nullptr);

  // Where the frame line is drawn, in the box's coordinates.
  QRect FrameRect() const;
  // Where the title is drawn over the line; empty without a title.
  QRect TitleRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
