/*
 * Wraps QTabBar with UTF-8 texts and index checks that answer false or an empty string. Both ways
 * of deleting block the bar's signals, so listeners get no currentChanged when the current tab is
 * removed.
 */
#include "platform/TabCtrl.h"

#include <QSignalBlocker>

CTabCtrl::CTabCtrl(QWidget* parent) : QTabBar(parent) {
  setDrawBase(true);
  setExpanding(false);
  setUsesScrollButtons(true);
}

bool CTabCtrl::SetItemText(int index, const std::string& text) {
  if (index < 0 || index >= count()) return false;
  setTabText(index, QString::fromStdString(text));
  return true;
}

std::string CTabCtrl::GetItemText(int index) const {
  if (index < 0 || index >= count()) return {};
  return tabText(index).toStdString();
}

bool CTabCtrl::DeleteItem(int index) {
  if (index < 0 || index >= count()) return false;
  const QSignalBlocker blocker(this);
  removeTab(index);
  return true;
}

void CTabCtrl::DeleteAllItems() {
  const QSignalBlocker blocker(this);
  while (count() > 0) removeTab(0);
}
