/*
 * Builds a docked QToolBar and keeps a list of items in the bar's order, so that calls by index
 * can find a button's command, image and action. LoadToolBar appends to both and keeps the image
 * function, which SetButtonInfo calls again later. The command actions come from the caller and
 * are only borrowed, while the separators are made by the bar.
 */
#include "platform/ToolBar.h"

#include <QAccessible>
#include <QAction>
#include <QMainWindow>
#include <QToolBar>

#include "platform/ToolButtonAccessible.h"

CToolBar::CToolBar(QMainWindow* frame, unsigned id) : bar(new QToolBar(frame)), id(id) {
  static const bool accessible = [] {
    QAccessible::installFactory(&CommandButtonAccessible);
    return true;
  }();
  (void)accessible;
  // QMainWindow saves and restores a bar's place by its object name, so the name carries the id: 7
  // gives "toolbar7".
  bar->setObjectName(QStringLiteral("toolbar%1").arg(id));
  bar->setAllowedAreas(Qt::AllToolBarAreas);
  bar->setMovable(true);
  bar->setFloatable(true);
  bar->setIconSize(QSize(16, 15));
  frame->addToolBar(Qt::TopToolBarArea, bar);
}

bool CToolBar::LoadToolBar(std::span<const ToolBarButton> buttons, const ActionFor& actionFor,
                           ImageFor newImageFor) {
  imageFor = std::move(newImageFor);
  for (const ToolBarButton& button : buttons) {
    if (button.id == 0) {
      items.push_back({0, -1, bar->addSeparator()});
      continue;
    }
    QAction* action = actionFor(button.id);
    // The load ends here, and the buttons before this one stay on the bar and in items.
    if (action == nullptr) return false;
    // Menus show texts only; the images belong to the bar.
    action->setIconVisibleInMenu(false);
    action->setIcon(imageFor(button.image));
    bar->addAction(action);
    items.push_back({button.id, button.image, action});
  }
  return true;
}

void CToolBar::SetWindowText(const std::string& title) {
  bar->setWindowTitle(QString::fromStdString(title));
}

unsigned CToolBar::GetItemID(int index) const {
  return index >= 0 && index < GetCount() ? items[index].id : 0;
}

int CToolBar::GetItemImage(int index) const {
  return index >= 0 && index < GetCount() ? items[index].image : -1;
}

// Separators are stored with id 0, so command 0 gives -1 and not the first separator.
int CToolBar::CommandToIndex(unsigned command) const {
  for (int i = 0; i < GetCount(); ++i)
    if (items[i].id == command && command != 0) return i;
  return -1;
}

bool CToolBar::DeleteButton(int index) {
  if (index < 0 || index >= GetCount()) return false;
  bar->removeAction(items[index].action);
  // A separator's action was made for this item alone; a command's action is shared with the menus
  // and must outlive its button.
  if (items[index].id == 0) delete items[index].action;
  items.erase(items.begin() + index);
  return true;
}

void CToolBar::SetButtonInfo(int index, unsigned command, int image) {
  // A button keeps its command's action; only its image changes.
  if (index < 0 || index >= GetCount() || command == 0 || items[index].id != command) return;
  items[index].image = image;
  items[index].action->setIcon(imageFor ? imageFor(image) : QIcon());
}
