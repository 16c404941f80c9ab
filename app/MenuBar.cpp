/*
 * Turns nested menu data into QMenus whose items are the router's shared actions. BuildMenu and
 * AddItems call each other, one level of submenu at a time. AddMenus hangs the results on a menu
 * bar, while TrackPopupMenu opens one alone and passes its status tips to the owner.
 */
#include "app/MenuBar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>

#include "app/res/Menus.h"
#include "platform/CommandRouter.h"

namespace {
void AddItems(QMenu* menu, const CMenuEntry& popup, CCommandRouter& commands) {
  for (const CMenuEntry& entry : popup.items) {
    // The title is tested first: an entry with one is a submenu whatever its id, and id 0 means a
    // separator only without one.
    if (entry.title != nullptr) {
      menu->addMenu(BuildMenu(entry, commands, menu));
    } else if (entry.id == 0) {
      menu->addSeparator();
    } else if (QAction* action = commands.Action(entry.id)) {
      menu->addAction(action);
    }
  }
}
}  // namespace

QMenu* BuildMenu(const CMenuEntry& popup, CCommandRouter& commands, QWidget* parent) {
  auto* menu = new QMenu(QString::fromUtf8(popup.title), parent);
  AddItems(menu, popup, commands);
  // The router is captured by reference and must outlive the menu. Submenus connect too, so each
  // runs its own pass on opening.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [&commands] { commands.UpdateAll(); });
  return menu;
}

void AddMenus(QMenuBar* bar, const std::vector<CMenuEntry>& popups, CCommandRouter& commands) {
  for (const CMenuEntry& popup : popups) bar->addMenu(BuildMenu(popup, commands, bar));
}

QMenu* TrackPopupMenu(const CMenuEntry& popup, const QPoint& screenPoint, CCommandRouter& commands,
                      QWidget* owner) {
  QMenu* menu = BuildMenu(popup, commands, owner);
  // A menu opened by no menu bar sends status tips to itself; the owner's
  // status bar shows them instead.
  QObject::connect(menu, &QMenu::hovered, owner, [owner](QAction* action) {
    QStatusTipEvent tip(action->statusTip());
    QApplication::sendEvent(owner, &tip);
  });
  QObject::connect(menu, &QMenu::aboutToHide, owner, [owner] {
    // Replaces the last hovered item's tip when the menu closes.
    QStatusTipEvent tip{QString()};
    QApplication::sendEvent(owner, &tip);
  });
  // Deleted later: the chosen action runs after the menu has hidden.
  QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
  menu->popup(screenPoint);
  // The pointer is good only until the menu closes, so it must not be kept.
  return menu;
}
