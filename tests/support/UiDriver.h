#pragma once
// Driving the program's windows as a user does: menus of the menu bar opened
// by a click on their title, items clicked, modal dialogs answered when they
// open and their controls clicked, files dropped.
#include <QList>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

class CDialog;
class CListBox;
class QAction;
class QMainWindow;
class QMenu;
class QString;
class QWidget;

namespace lvxtest {

// The menu of the menu bar with this title, or null.
QMenu* MenuBarMenu(QMainWindow* window, const QString& title);
// Clicks the item; the menu must be showing.
void ClickMenuItem(QMenu* menu, QAction* item);
// Opens the menu bar's menu by a click on its title and chooses the item.
void ChooseFromMenuBar(QMainWindow* window, const QString& title, QAction* item);
// Chooses the item from the menu bar's menus as a user does, through its
// submenus; false (nothing chosen) when no menu holds it.
bool ChooseCommand(QMainWindow* window, QAction* item);
// Runs drive on the modal dialog that the next step opens.
void WhenDialogOpens(std::function<void(CDialog*)> drive);
// Clicks the dialog's control near its left edge (on a check box's box).
void ClickControl(CDialog* dialog, int id);
// Clicks the list's one entry with this text.
void ClickListEntry(CListBox& list, const std::string& text);

// The paths as local file URLs.
QList<QUrl> LocalUrls(const std::vector<std::string>& paths);
// Drops urls on target as a file manager does; true when the drop was taken.
bool Drop(QWidget* target, const QList<QUrl>& urls);

}  // namespace lvxtest
