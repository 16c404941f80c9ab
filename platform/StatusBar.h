#pragma once
// The frame's status bar: pane 0 is the message pane, stretching over the
// free width; every further pane is as wide as its sizing text. A widget can
// be laid over the right half of the message pane (the progress bar).
#include <span>
#include <string>
#include <vector>

class QLabel;
class QRect;
class QStatusBar;
class QWidget;

struct StatusPane {
  unsigned id;             // 0 for the message pane
  const char* sizingText;  // ignored for the message pane
};

class CStatusBar {
 public:
  explicit CStatusBar(QStatusBar* bar);
  CStatusBar(const CStatusBar&) = delete;
  CStatusBar& operator=(const CStatusBar&) = delete;

  // Replaces the panes; the first must be the message pane.
  bool SetIndicators(std::span<const StatusPane> panes);
  int CommandToIndex(unsigned id) const;
  void SetPaneText(int index, const std::string& text);
  std::string GetPaneText(int index) const;
  QLabel* Pane(int index) const;
  // Lays widget over the right half of the message pane, kept there when the
  // pane resizes; null takes the current one away (it is not deleted).
  void SetMessageOverlay(QWidget* widget);
  QStatusBar* Bar() const { return bar; }

 private:
  QStatusBar* bar;
  std::vector<unsigned> ids;
  std::vector<QLabel*> panes;
};
