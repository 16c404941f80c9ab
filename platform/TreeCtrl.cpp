#include "platform/TreeCtrl.h"

#include <QByteArray>
#include <QList>
#include <algorithm>

#include "platform/TextOrder.h"

namespace {
constexpr int kDataRole = Qt::UserRole;
constexpr int kBytesRole = Qt::UserRole + 1;

QByteArray Bytes(const QTreeWidgetItem* item) { return item->data(0, kBytesRole).toByteArray(); }

// The shown text and the bytes GetItemText gives back.
void SetText(QTreeWidgetItem* item, const std::string& text) {
  const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  item->setText(0, QString::fromUtf8(bytes));
  item->setData(0, kBytesRole, bytes);
}
}  // namespace

CTreeCtrl::CTreeCtrl(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setSortingEnabled(false);
}

QTreeWidgetItem* CTreeCtrl::ParentOf(HTREEITEM parent) const {
  return parent == TVI_ROOT ? invisibleRootItem() : Item(parent);
}

HTREEITEM CTreeCtrl::NewItem(const std::string& text, DWORD_PTR data) {
  auto* item = new QTreeWidgetItem;
  SetText(item, text);
  item->setData(0, kDataRole, QVariant::fromValue<quintptr>(data));
  return item;
}

void CTreeCtrl::AddChildItems(HTREEITEM parent, const std::vector<HTREEITEM>& items) {
  QList<QTreeWidgetItem*> children;
  children.reserve(static_cast<qsizetype>(items.size()));
  for (HTREEITEM item : items) children.push_back(Item(item));
  ParentOf(parent)->addChildren(children);
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM after) {
  QTreeWidgetItem* owner = ParentOf(parent);
  auto* item = Item(NewItem(text));
  int index = owner->childCount();
  if (after == TVI_FIRST) {
    index = 0;
  } else if (after != TVI_LAST) {
    const int sibling = owner->indexOfChild(Item(after));
    if (sibling >= 0) index = sibling + 1;
  }
  owner->insertChild(index, item);
  return item;
}

HTREEITEM CTreeCtrl::GetRootItem() const { return GetChildItem(TVI_ROOT); }

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  QTreeWidgetItem* owner = ParentOf(item);
  if (owner->childCount() == 0) return nullptr;
  walkItem = owner->child(0);
  walkIndex = 0;
  return walkItem;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  if (item == nullptr) return nullptr;
  QTreeWidgetItem* current = Item(item);
  QTreeWidgetItem* owner = current->parent() ? current->parent() : invisibleRootItem();
  int index = walkIndex;
  if (current != walkItem || owner->child(index) != current) index = owner->indexOfChild(current);
  if (index < 0 || index + 1 >= owner->childCount()) return nullptr;
  walkItem = owner->child(index + 1);
  walkIndex = index + 1;
  return walkItem;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
  if (item == nullptr) return {};
  const QByteArray bytes = Bytes(Item(item));
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  if (item == nullptr) return false;
  Item(item)->setData(0, kDataRole, QVariant::fromValue<quintptr>(data));
  return true;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  return item == nullptr ? 0 : Item(item)->data(0, kDataRole).value<quintptr>();
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return currentItem(); }

bool CTreeCtrl::SelectItem(HTREEITEM item) {
  setCurrentItem(Item(item));
  return true;
}

bool CTreeCtrl::SortChildren(HTREEITEM parent) {
  QTreeWidgetItem* owner = ParentOf(parent);
  const QList<QTreeWidgetItem*> children = owner->takeChildren();
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(children.size()));
  for (const QTreeWidgetItem* child : children) {
    const QByteArray bytes = Bytes(child);
    texts.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  QList<QTreeWidgetItem*> sorted;
  sorted.reserve(children.size());
  for (std::size_t i : TreeSortOrder(texts)) sorted.push_back(children[static_cast<qsizetype>(i)]);
  owner->addChildren(sorted);
  walkItem = nullptr;
  return true;
}

bool CTreeCtrl::DeleteAllItems() {
  walkItem = nullptr;
  clear();
  return true;
}

bool CTreeCtrl::DeleteItem(HTREEITEM item) {
  if (item == nullptr) return false;
  walkItem = nullptr;
  delete Item(item);
  return true;
}

bool CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text) {
  if (item == nullptr) return false;
  SetText(Item(item), text);
  return true;
}

bool CTreeCtrl::Expand(HTREEITEM item) {
  if (item == nullptr) return false;
  Item(item)->setExpanded(true);
  return true;
}

bool CTreeCtrl::EnsureVisible(HTREEITEM item) {
  if (item == nullptr) return false;
  for (QTreeWidgetItem* parent = Item(item)->parent(); parent; parent = parent->parent())
    parent->setExpanded(true);
  scrollToItem(Item(item));
  return true;
}
