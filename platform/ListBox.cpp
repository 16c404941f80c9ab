/*
 * Puts index-based list box calls with LB_ERR results on top of a Qt list widget. An index is a
 * row, so a sorted insertion or a deletion shifts the entries after it; item data is stored in the
 * item and moves with it.
 */
#include "platform/ListBox.h"

#include "platform/SortedInsert.h"

namespace {
constexpr int kItemDataRole = Qt::UserRole;
}

CListBox::CListBox(QWidget* parent, bool sorted) : QListWidget(parent), sorted(sorted) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
    // Looked up at each double click, so the handler can be replaced or emptied at any time.
    if (doubleClickHandler) doubleClickHandler();
  });
}

int CListBox::AddString(const std::string& text) {
  const QString entry = QString::fromStdString(text);
  const int index =
      sorted ? SortedInsertIndex(count(), entry, [this](int i) { return item(i)->text(); })
             : count();
  insertItem(index, entry);
  return index;
}

int CListBox::DeleteString(int index) {
  if (index < 0 || index >= count()) return LB_ERR;
  // takeItem gives up the list's ownership, so the item must be deleted here.
  delete takeItem(index);
  return count();
}

void CListBox::ResetContent() { clear(); }

int CListBox::GetCount() const { return count(); }

int CListBox::GetCurSel() const {
  // The current row alone is not a selection: focus gives the list one.
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? LB_ERR : row(selected.first());
}

int CListBox::SetCurSel(int index) {
  if (index == -1) {
    clearSelection();
    return LB_ERR;
  }
  if (index < 0 || index >= count()) return LB_ERR;
  // Selects the row as well as making it current, since GetCurSel looks at the selection.
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  return index;
}

int CListBox::SetItemData(int index, std::uintptr_t data) {
  if (index < 0 || index >= count()) return LB_ERR;
  item(index)->setData(kItemDataRole, QVariant::fromValue<qulonglong>(data));
  return 0;
}

std::uintptr_t CListBox::GetItemData(int index) const {
  // As an unsigned value LB_ERR has all bits set, so item data of that value looks like an error.
  // An entry whose data was never set gives 0.
  if (index < 0 || index >= count()) return static_cast<std::uintptr_t>(LB_ERR);
  return static_cast<std::uintptr_t>(item(index)->data(kItemDataRole).toULongLong());
}

void CListBox::SetDoubleClickHandler(std::function<void()> handler) {
  doubleClickHandler = std::move(handler);
}
