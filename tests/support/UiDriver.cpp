/*
 * Drives Qt windows with synthetic mouse clicks and drop events instead of triggering actions
 * directly. The menu helpers click a title in the bar, wait until the menu shows, then click the
 * item at its place, since only a visible menu can take the click. WhenDialogOpens has to be
 * called before the step that opens the dialog, because a modal loop holds the caller until the
 * dialog closes.
 */
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "platform/Dialog.h"
#include "platform/ListBox.h"

namespace lvxtest {

// Compares the full action text, so a title with a mnemonic needs its ampersand.
QMenu* MenuBarMenu(QMainWindow* window, const QString& title) {
  for (QAction* action : window->menuBar()->actions())
    if (action->menu() != nullptr && action->text() == title) return action->menu();
  return nullptr;
}

void ClickMenuItem(QMenu* menu, QAction* item) {
  ASSERT_TRUE(menu->isVisible());
  ASSERT_NE(item, nullptr);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

void ChooseFromMenuBar(QMainWindow* window, const QString& title, QAction* item) {
  QMenu* menu = MenuBarMenu(window, title);
  ASSERT_NE(menu, nullptr) << title.toStdString();
  QMenuBar* bar = window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
  ClickMenuItem(menu, item);
  QApplication::processEvents();
}

namespace {
// The menus from menu down to the one that holds item, or none.
bool FindMenuPath(QMenu* menu, QAction* item, std::vector<QMenu*>& path) {
  // path works as a stack: a failed search pops what it pushed, so it ends either as the route to
  // the item or as it was before.
  path.push_back(menu);
  for (QAction* action : menu->actions()) {
    if (action == item) return true;
    if (action->menu() != nullptr && FindMenuPath(action->menu(), item, path)) return true;
  }
  path.pop_back();
  return false;
}
}  // namespace

bool ChooseCommand(QMainWindow* window, QAction* item) {
  std::vector<QMenu*> path;
  for (QAction* top : window->menuBar()->actions())
    if (top->menu() != nullptr && FindMenuPath(top->menu(), item, path)) break;
  if (path.empty()) return false;
  QMenuBar* bar = window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(path[0]->menuAction()).center());
  for (std::size_t level = 0; level < path.size(); ++level) {
    QMenu* menu = path[level];
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) return false;
    // In each menu but the last, the click goes to the submenu's own action, which opens the next
    // level.
    QAction* next = level + 1 < path.size() ? path[level + 1]->menuAction() : item;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(next).center());
  }
  QApplication::processEvents();
  return true;
}

void WhenDialogOpens(std::function<void(CDialog*)> drive) {
  // Has no parent and outlives this call; it polls every 10 ms until a CDialog is showing.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, timer, [timer, drive] {
    auto* dialog = dynamic_cast<CDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    // Stopped before drive runs, since drive may process events and another tick would start it
    // again. deleteLater is needed because the timer is still emitting its signal.
    timer->stop();
    timer->deleteLater();
    drive(dialog);
  });
  timer->start(10);
}

void ClickControl(CDialog* dialog, int id) {
  QWidget* control = dialog->GetDlgItem(id);
  ASSERT_NE(control, nullptr) << id;
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
}

void ClickListEntry(CListBox& list, const std::string& text) {
  // Duplicate entries fail here too, as the click would be ambiguous.
  const auto items = list.findItems(QString::fromStdString(text), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << text;
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(items[0]).center());
}

QList<QUrl> LocalUrls(const std::vector<std::string>& paths) {
  QList<QUrl> urls;
  for (const std::string& path : paths) urls << QUrl::fromLocalFile(QString::fromStdString(path));
  return urls;
}

bool Drop(QWidget* target, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  // A target that welcomes the drag must also take the drop, and one that refuses must refuse
  // both.
  EXPECT_EQ(enter.isAccepted(), drop.isAccepted());
  QCoreApplication::processEvents();  // the files open once the drop is over
  return drop.isAccepted();
}

}  // namespace lvxtest
