#pragma once
// A single-selection list box whose entries carry an integer (usually a
// pointer) as item data. A sorted one keeps its entries ordered by text,
// without regard to case.
#include <QListWidget>
#include <cstdint>
#include <functional>
#include <string>

constexpr int LB_ERR = -1;

class CListBox : public QListWidget {
 public:
  explicit CListBox(QWidget* parent = nullptr, bool sorted = false);

  // Adds an entry (in text order when sorted, else at the end); returns its index.
  int AddString(const std::string& text);
  int GetCount() const;
  // The selected entry, or LB_ERR when none is selected.
  int GetCurSel() const;
  // -1 clears the selection; LB_ERR for an index out of range.
  int SetCurSel(int index);
  // LB_ERR for an index out of range.
  int SetItemData(int index, std::uintptr_t data);
  std::uintptr_t GetItemData(int index) const;
  // LB_ERR for an index out of range; returns the count left.
  int DeleteString(int index);
  void ResetContent();
  // Called when the user double-clicks an entry.
  void SetDoubleClickHandler(std::function<void()> handler);

 private:
  bool sorted;
  std::function<void()> doubleClickHandler;
};
