/*
 * Keeps a one-column tree whose handles are QTreeWidgetItem pointers to PlainItem objects, which
 * hold the text's bytes, a value and perhaps a source of children. Calls that need a parent's
 * children go through ParentOf, which runs a waiting source first, so callers never see a
 * half-made level. Sibling walks share a remembered position, which sorting and deleting reset.
 * Changes to rows, texts, expansion or size lead to ScheduleFit, which fits the column once for a
 * whole burst of them.
 */
#include "platform/TreeCtrl.h"

#include <QHeaderView>
#include <QList>
#include <algorithm>

#include "platform/CodePage1252.h"
#include "platform/TextOrder.h"

namespace {
// Keeps the text's bytes and the item's value as plain members and makes the
// shown text from the bytes on request: a large tree is filled thousands of
// items at a time, and stored roles cost a variant and an allocation each.
class PlainItem : public QTreeWidgetItem {
 public:
  PlainItem(const std::string& text, DWORD_PTR data) : bytes(text), value(data) {}

  const std::string& Bytes() const { return bytes; }
  // The base class's setData is bypassed for the text, so the change must be announced here; this
  // repaints the item and refits the column.
  void SetBytes(const std::string& text) {
    bytes = text;
    emitDataChanged();
  }
  DWORD_PTR Value() const { return value; }
  void SetValue(DWORD_PTR data) { value = data; }
  // Given by reference because SetChildSource stores into it and FillChildren empties it. An empty
  // source means that there is nothing left to make.
  CTreeCtrl::ChildSource& Source() { return source; }

  QVariant data(int column, int role) const override {
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
      return FromUtf8OrCodePage1252(bytes);
    return QTreeWidgetItem::data(column, role);
  }
  // Text set through Qt, such as by an editor, becomes UTF-8 bytes, so that data() and GetItemText
  // keep reading the same member.
  void setData(int column, int role, const QVariant& data) override {
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole)) {
      SetBytes(data.toString().toStdString());
    } else {
      QTreeWidgetItem::setData(column, role, data);
    }
  }

 private:
  std::string bytes;
  DWORD_PTR value;
  CTreeCtrl::ChildSource source;
};

// Handles are converted one by one, in order; null and the TVI_ constants must not be among them.
QList<QTreeWidgetItem*> ItemList(const std::vector<HTREEITEM>& items) {
  QList<QTreeWidgetItem*> list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (HTREEITEM item : items) list.push_back(CTreeCtrl::Item(item));
  return list;
}

// Every item of a tree control is made by NewItem.
PlainItem* AsPlain(QTreeWidgetItem* item) { return static_cast<PlainItem*>(item); }
PlainItem* AsPlain(HTREEITEM item) { return AsPlain(CTreeCtrl::Item(item)); }
const PlainItem* AsPlain(const QTreeWidgetItem* item) {
  return static_cast<const PlainItem*>(item);
}
}  // namespace

CTreeCtrl::CTreeCtrl(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  // Long names are shown whole: the column grows with its widest item and
  // the tree scrolls sideways, never narrower than the tree itself.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setSortingEnabled(false);
  connect(this, &QTreeWidget::itemExpanded, this, &CTreeCtrl::FillChildren);
  connect(this, &QTreeWidget::itemExpanded, this, &CTreeCtrl::ScheduleFit);
  connect(this, &QTreeWidget::itemCollapsed, this, &CTreeCtrl::ScheduleFit);
  connect(model(), &QAbstractItemModel::rowsInserted, this, &CTreeCtrl::ScheduleFit);
  connect(model(), &QAbstractItemModel::rowsRemoved, this, &CTreeCtrl::ScheduleFit);
  connect(model(), &QAbstractItemModel::dataChanged, this, &CTreeCtrl::ScheduleFit);
}

int CTreeCtrl::sizeHintForColumn(int column) const {
  // The header asks for this width when it fits the column. In a viewport 250 wide, a widest item
  // of 180 gives 250, and one of 400 gives 400 and sideways scrolling.
  return std::max(QTreeWidget::sizeHintForColumn(column), viewport()->width());
}

void CTreeCtrl::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  ScheduleFit();
}

void CTreeCtrl::ScheduleFit() {
  // Inserting a thousand rows one at a time gives a thousand calls but one fit: the first call
  // queues it and the others return here.
  if (fitPending) return;
  fitPending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before the fit, so that a change arriving during it can queue another.
        fitPending = false;
        header()->resizeSections(QHeaderView::ResizeToContents);
      },
      Qt::QueuedConnection);
}

void CTreeCtrl::SetChildSource(HTREEITEM parent, ChildSource source) {
  AsPlain(parent)->Source() = std::move(source);
  // Without this the parent, still childless, would show no expand mark and the user could not
  // open it.
  Item(parent)->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

void CTreeCtrl::FillChildren(QTreeWidgetItem* owner) {
  if (owner == nullptr) return;
  ChildSource& pending = AsPlain(owner)->Source();
  if (!pending) return;
  // The source is taken out and the member emptied before the call, so it runs once, and a call
  // that comes back here for the same item returns at the test above. The explicit null is needed
  // because a moved-from std::function has an unspecified value.
  const ChildSource source = std::move(pending);
  pending = nullptr;
  // From here the mark follows the real children, so it goes away when the source gives none.
  owner->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
  owner->insertChildren(0, ItemList(source()));
}

QTreeWidgetItem* CTreeCtrl::ParentOf(HTREEITEM parent) const {
  // The invisible root is made by Qt and is no PlainItem, so it must not reach the cast in
  // FillChildren.
  if (parent == TVI_ROOT) return invisibleRootItem();
  FillChildren(Item(parent));
  return Item(parent);
}

HTREEITEM CTreeCtrl::NewItem(const std::string& text, DWORD_PTR data) {
  // The cast comes before the conversion to void* because Item() turns the handle back into a
  // QTreeWidgetItem*; both directions must use the same pointer type.
  return static_cast<QTreeWidgetItem*>(new PlainItem(text, data));
}

void CTreeCtrl::AddChildItems(HTREEITEM parent, const std::vector<HTREEITEM>& items) {
  ParentOf(parent)->addChildren(ItemList(items));
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM after) {
  // Fetched first, so that the count and the sibling's index below include children a source has
  // just made.
  QTreeWidgetItem* owner = ParentOf(parent);
  auto* item = Item(NewItem(text));
  int index = owner->childCount();
  // TVI_FIRST and TVI_LAST are marker values and not addresses of items, so both are sorted out
  // before after is used as an item.
  if (after == TVI_FIRST) {
    index = 0;
  } else if (after != TVI_LAST) {
    const int sibling = owner->indexOfChild(Item(after));
    // After the child at index 1 of three, the new item gets index 2. If after is not a child of
    // this parent, the index stays at the count and the item goes last.
    if (sibling >= 0) index = sibling + 1;
  }
  owner->insertChild(index, item);
  return item;
}

HTREEITEM CTreeCtrl::GetRootItem() const { return GetChildItem(TVI_ROOT); }

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  QTreeWidgetItem* owner = ParentOf(item);
  if (owner->childCount() == 0) return nullptr;
  // Starts a walk: the next GetNextSiblingItem call finds its place here without a search.
  walkItem = owner->child(0);
  walkIndex = 0;
  return walkItem;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  if (item == nullptr) return nullptr;
  QTreeWidgetItem* current = Item(item);
  // A top-level item has a null parent(), and its siblings are the children of the invisible root.
  QTreeWidgetItem* owner = current->parent() ? current->parent() : invisibleRootItem();
  int index = walkIndex;
  // The remembered index is used only if the item still stands there. If a row was inserted before
  // it, index 2 now holds another item, and a search finds the new place, 3. The search gives -1
  // for an item outside the tree, which ends the walk.
  if (current != walkItem || owner->child(index) != current) index = owner->indexOfChild(current);
  if (index < 0 || index + 1 >= owner->childCount()) return nullptr;
  walkItem = owner->child(index + 1);
  walkIndex = index + 1;
  return walkItem;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
  if (item == nullptr) return {};
  // These are the bytes as stored, not the decoded text that data() shows.
  return AsPlain(item)->Bytes();
}

bool CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  if (item == nullptr) return false;
  AsPlain(item)->SetValue(data);
  return true;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  return item == nullptr ? 0 : AsPlain(item)->Value();
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return currentItem(); }

bool CTreeCtrl::SelectItem(HTREEITEM item) {
  setCurrentItem(Item(item));
  return true;
}

bool CTreeCtrl::SortChildren(HTREEITEM parent) {
  QTreeWidgetItem* owner = ParentOf(parent);
  // The children leave the tree and return in one step each way, as the same objects, so handles,
  // values and waiting sources stay valid.
  const QList<QTreeWidgetItem*> children = owner->takeChildren();
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(children.size()));
  for (const QTreeWidgetItem* child : children) texts.push_back(AsPlain(child)->Bytes());
  QList<QTreeWidgetItem*> sorted;
  sorted.reserve(children.size());
  // The order lists old positions: "b", "A" gives 1, 0, so "A" is added first.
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
  // The remembered item may be this one or lie below it, and would then point to freed memory.
  walkItem = nullptr;
  // The item's destructor takes it out of its parent and deletes its children.
  delete Item(item);
  return true;
}

bool CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text) {
  if (item == nullptr) return false;
  AsPlain(item)->SetBytes(text);
  return true;
}

bool CTreeCtrl::Expand(HTREEITEM item) {
  if (item == nullptr) return false;
  // The children are made before the item opens, so it opens with its rows in place.
  FillChildren(Item(item));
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
