#pragma once
// A small floating frame window with a thin caption and a close box. It is a
// tool window of its owner: it stays above the owner, hides when the owner is
// minimised and goes when the owner goes. Its close box only hides it.
#include <QWidget>
#include <string>

class CMiniFrameWnd : public QWidget {
 public:
  CMiniFrameWnd();

  // Makes the window a hidden tool window of owner, runs OnCreate and keeps
  // the window when it returns 0. False when OnCreate fails.
  bool Create(const std::string& caption, QWidget* owner);

  void SetWindowText(const std::string& caption);
  std::string GetWindowText() const;
  // The outer rectangle, caption and borders included, on the screen.
  QRect GetWindowRect() const;

 protected:
  // Window creation: 0 to keep the window, -1 to fail.
  virtual int OnCreate() { return 0; }
  virtual void OnActivate(bool active) { (void)active; }
  virtual void OnSetFocus() {}

  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
};
