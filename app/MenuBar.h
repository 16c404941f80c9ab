#pragma once
// Builds QMenus from menu data (app/res/Menus.h) with the router's actions, so
// every menu shows the very action the tool bar and the keys use. Each built
// menu runs the router's update pass when it is about to show.
#include <vector>

class CCommandRouter;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;
struct CMenuEntry;

// A menu for a submenu entry (its title and items); ids without an action are
// left out.
QMenu* BuildMenu(const CMenuEntry& popup, CCommandRouter& commands, QWidget* parent);
// Appends one menu per pop-up to the bar.
void AddMenus(QMenuBar* bar, const std::vector<CMenuEntry>& popups, CCommandRouter& commands);
// Opens the pop-up at a screen point, its top-left corner there, and returns at
// once; the menu deletes itself when it closes. A chosen command is routed
// like any other.
QMenu* TrackPopupMenu(const CMenuEntry& popup, const QPoint& screenPoint, CCommandRouter& commands,
                      QWidget* owner);
