/*
 * Wraps a Qt combo box in calls that work by index and answer a bad one with CB_ERR or an empty
 * text. Adding, removing and selecting entries from code happens behind a signal blocker, while
 * the handler hangs on activated, which Qt emits for the user's choices. The drop height is only
 * stored when set; showPopup turns it into a number of entries.
 */
#include "platform/ComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/SortedInsert.h"

namespace {
// insertItem stores its user data under this role too, so GetItemData reads AddString's 0 until
// SetItemData replaces it.
constexpr int kItemDataRole = Qt::UserRole;

// Styles that drop the list over the box as a menu, as high as the screen,
// ignore the visible-entries limit; this one drops it below the box.
class CDropBelowStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Built on the first call, so the application object must exist by then. QWidget::setStyle takes
// no ownership, which lets the boxes share one style.
QStyle* DropBelowStyle() {
  static CDropBelowStyle* style = [] {
    auto* made = new CDropBelowStyle();
    made->setParent(qApp);  // goes with the application, after every widget
    return made;
  }();
  return style;
}
}  // namespace

CComboBox::CComboBox(QWidget* parent, bool sorted) : QComboBox(parent), sorted(sorted) {
  setEditable(false);
  connect(this, &QComboBox::activated, this, [this] {
    if (selChangeHandler) selChangeHandler();
  });
}

int CComboBox::AddString(const std::string& text) {
  const QString entry = QString::fromStdString(text);
  const int index =
      sorted ? SortedInsertIndex(count(), entry, [this](int i) { return itemText(i); }) : count();
  const QSignalBlocker blocker(this);
  // Read before the insertion, which can change it. The selection follows its entry: with 2
  // selected, inserting at 1 moves it to 3, while inserting at 3 leaves it at 2.
  const int selected = currentIndex();
  insertItem(index, entry, QVariant::fromValue<qulonglong>(0));
  // Inserting into an empty list would select the new entry; a new list has
  // no selection until one is chosen.
  setCurrentIndex(selected >= index ? selected + 1 : selected);
  return index;
}

int CComboBox::DeleteString(int index) {
  if (index < 0 || index >= count()) return CB_ERR;
  const QSignalBlocker blocker(this);
  removeItem(index);
  return count();
}

void CComboBox::ResetContent() {
  const QSignalBlocker blocker(this);
  clear();
}

int CComboBox::GetCount() const { return count(); }

std::string CComboBox::GetLBText(int index) const {
  if (index < 0 || index >= count()) return {};
  return itemText(index).toStdString();
}

int CComboBox::FindStringExact(const std::string& text) const {
  for (int i = 0; i < count(); ++i)
    if (QString::compare(itemText(i), QString::fromStdString(text), Qt::CaseInsensitive) == 0)
      return i;
  return CB_ERR;
}

int CComboBox::FindString(const std::string& prefix) const {
  const QString wanted = QString::fromStdString(prefix);
  for (int i = 0; i < count(); ++i)
    if (itemText(i).startsWith(wanted, Qt::CaseInsensitive)) return i;
  return CB_ERR;
}

int CComboBox::GetCurSel() const { return currentIndex() < 0 ? CB_ERR : currentIndex(); }

int CComboBox::SetCurSel(int index) {
  const QSignalBlocker blocker(this);
  // A bad index also drops the previous selection. Passing -1 returns CB_ERR as well, although the
  // clearing took place.
  if (index < -1 || index >= count()) {
    setCurrentIndex(-1);
    return CB_ERR;
  }
  setCurrentIndex(index);
  return index < 0 ? CB_ERR : index;
}

int CComboBox::SetItemData(int index, std::uintptr_t data) {
  if (index < 0 || index >= count()) return CB_ERR;
  setItemData(index, QVariant::fromValue<qulonglong>(data), kItemDataRole);
  return 0;
}

std::uintptr_t CComboBox::GetItemData(int index) const {
  // As an unsigned value CB_ERR is the largest uintptr_t, so GetItemDataPtr gives a non-null
  // pointer for a bad index.
  if (index < 0 || index >= count()) return static_cast<std::uintptr_t>(CB_ERR);
  return static_cast<std::uintptr_t>(itemData(index, kItemDataRole).toULongLong());
}

void CComboBox::SetDropHeight(int pixels) {
  dropHeight = std::max(0, pixels);
  if (dropHeight > 0) setStyle(DropBelowStyle());
}

void CComboBox::showPopup() {
  if (dropHeight > 0) {
    // The first row stands for the height of all: 100 pixels with rows of 18 show 5 entries.
    // Worked out at each opening, so entries added since SetDropHeight count.
    const int entryHeight = count() > 0 ? view()->sizeHintForRow(0) : fontMetrics().height();
    setMaxVisibleItems(std::max(1, dropHeight / std::max(1, entryHeight)));
  }
  QComboBox::showPopup();
}
