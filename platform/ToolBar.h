#pragma once
// A tool bar of command buttons and separators. Each button shows the action
// of its command (the one the menus share) with an image of the bar's strip.
#include <QIcon>
#include <functional>
#include <span>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QToolBar;

struct ToolBarButton {
  unsigned id;  // 0 for a separator
  int image;    // index into the image strip; -1 for a separator
};

class CToolBar {
 public:
  using ActionFor = std::function<QAction*(unsigned id)>;
  using ImageFor = std::function<QIcon(int image)>;

  // Docked at the top of frame, dockable on every side, with the control id.
  CToolBar(QMainWindow* frame, unsigned id);
  CToolBar(const CToolBar&) = delete;
  CToolBar& operator=(const CToolBar&) = delete;

  // Adds the buttons in order; false when a command has no action.
  bool LoadToolBar(std::span<const ToolBarButton> buttons, const ActionFor& actionFor,
                   ImageFor imageFor);
  int GetCount() const { return static_cast<int>(items.size()); }
  unsigned GetItemID(int index) const;
  int GetItemImage(int index) const;
  // Index of the first button of the command, -1 when there is none.
  int CommandToIndex(unsigned id) const;
  bool DeleteButton(int index);
  // Gives the button at index, which shows command, another image.
  void SetButtonInfo(int index, unsigned id, int image);
  // The title names the bar where it is listed, as in the frame's context menu.
  void SetWindowText(const std::string& title);
  QToolBar* Bar() const { return bar; }
  unsigned Id() const { return id; }

 private:
  struct Item {
    unsigned id;
    int image;
    QAction* action;  // the command's action, or the bar's separator
  };

  QToolBar* bar;  // owned by the frame window
  unsigned id;
  ImageFor imageFor;
  std::vector<Item> items;
};
