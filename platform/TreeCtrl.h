#pragma once
// A tree control in the framework's manner on a QTreeWidget: items are
// addressed by HTREEITEM handles and carry one pointer-sized value each.
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using HTREEITEM = void*;
using DWORD_PTR = std::uintptr_t;

// Parent handle for the top level, and insertion positions.
inline const HTREEITEM TVI_ROOT = nullptr;
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(-0x0FFFF);
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(-0x0FFFE);

class CTreeCtrl : public QTreeWidget {
 public:
  explicit CTreeCtrl(QWidget* parent = nullptr);

  // Inserts an item with data 0 below parent, after the sibling `after` (or
  // first / last). Texts are kept byte for byte.
  HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  // For filling a large tree at once: NewItem makes an item with data outside
  // any tree; AddChildItems appends items, in order, as the last children of
  // parent (an item, in the tree or not yet, or TVI_ROOT) in one step.
  static HTREEITEM NewItem(const std::string& text, DWORD_PTR data = 0);
  void AddChildItems(HTREEITEM parent, const std::vector<HTREEITEM>& items);
  // Children made on first need, when parent is expanded or its children are
  // asked for: source gives them in order, made by NewItem. Until then parent
  // shows that it has children.
  using ChildSource = std::function<std::vector<HTREEITEM>()>;
  static void SetChildSource(HTREEITEM parent, ChildSource source);
  // First top-level item, first child of item (TVI_ROOT: the top level), the
  // next sibling; null when there is none.
  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM item) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const;

  std::string GetItemText(HTREEITEM item) const;
  bool SetItemData(HTREEITEM item, DWORD_PTR data);
  DWORD_PTR GetItemData(HTREEITEM item) const;

  HTREEITEM GetSelectedItem() const;
  bool SelectItem(HTREEITEM item);
  // Sorts the children of parent (TVI_ROOT: the top level) by their text,
  // without regard to case first; deeper levels keep their order.
  bool SortChildren(HTREEITEM parent);
  bool DeleteAllItems();
  // Removes the item with its children.
  bool DeleteItem(HTREEITEM item);
  bool SetItemText(HTREEITEM item, const std::string& text);
  // Shows the item's children.
  bool Expand(HTREEITEM item);
  // Expands the item's ancestors and scrolls the item into view.
  bool EnsureVisible(HTREEITEM item);

  static QTreeWidgetItem* Item(HTREEITEM item) { return static_cast<QTreeWidgetItem*>(item); }

 protected:
  // The column is as wide as its widest item, and at least as wide as the tree.
  int sizeHintForColumn(int column) const override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Fits the column once the events in hand are done, however many items
  // they changed.
  void ScheduleFit();

  QTreeWidgetItem* ParentOf(HTREEITEM parent) const;
  static void FillChildren(QTreeWidgetItem* owner);

  // The last item a sibling walk returned and its index, so that walking all
  // children costs one step per child rather than a search each.
  mutable QTreeWidgetItem* walkItem = nullptr;
  mutable int walkIndex = 0;
  bool fitPending = false;
};
