#pragma once
// The row of tabs of a property sheet. Its items can be renamed or deleted
// independently of the sheet's pages (a sheet whose tabs are all deleted shows
// its page with no tab).
#include <QTabBar>
#include <string>

class CTabCtrl : public QTabBar {
 public:
  explicit CTabCtrl(QWidget* parent = nullptr);

  int GetItemCount() const { return count(); }
  // Texts are UTF-8; false for an index out of range.
  bool SetItemText(int index, const std::string& text);
  std::string GetItemText(int index) const;
  bool DeleteItem(int index);
  void DeleteAllItems();
};
