#include "platform/ListBox.h"

namespace {
constexpr int kItemDataRole = Qt::UserRole;
}

CListBox::CListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
    if (doubleClickHandler) doubleClickHandler();
  });
}

int CListBox::AddString(const std::string& text) {
  addItem(QString::fromStdString(text));
  return count() - 1;
}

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
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  return index;
}

int CListBox::SetItemData(int index, std::uintptr_t data) {
  if (index < 0 || index >= count()) return LB_ERR;
  item(index)->setData(kItemDataRole, QVariant::fromValue<qulonglong>(data));
  return 0;
}

std::uintptr_t CListBox::GetItemData(int index) const {
  if (index < 0 || index >= count()) return static_cast<std::uintptr_t>(LB_ERR);
  return static_cast<std::uintptr_t>(item(index)->data(kItemDataRole).toULongLong());
}

void CListBox::SetDoubleClickHandler(std::function<void()> handler) {
  doubleClickHandler = std::move(handler);
}
