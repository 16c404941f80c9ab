/*
 * Turns a dialog template into a live page window and routes what happens in its controls to the
 * page's virtual handlers. CreatePageWindow builds the widgets, fills the map from id to widget,
 * connects the signals and then runs OnInitDialog; DestroyPageWindow undoes this, and the pair may
 * run again later for the same page. The helpers that take an id look it up in that map, which is
 * empty without a window. Notifications pass two gates: the reloading flag and the window pointer.
 */
#include "platform/PropertyPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/ListBox.h"
#include "platform/PropertySheet.h"
#include "platform/SliderCtrl.h"
#include "platform/TreeCtrl.h"

// The page's widget: it hands painting and clicks on its background to the page.
class CPropertyPage::CPageWindow : public QWidget {
 public:
  CPageWindow(CPropertyPage& page, QWidget* parent) : QWidget(parent), page(page) {
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    page.OnPaint(painter);
  }
  // A press that a child control ignores, as a plain label does, also arrives here, with its
  // position mapped to the page. The base call leaves the event ignored, so it goes on to the
  // parent widget.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) page.OnLButtonDown(event->position().toPoint());
    QWidget::mousePressEvent(event);
  }

 private:
  CPropertyPage& page;
};

CPropertyPage::CPropertyPage(const DialogTemplate& dialogTemplate)
    : dialogTemplate(dialogTemplate) {}

// The derived page is already gone here, so its overrides can no longer be called. Typed text not
// yet committed is dropped: whoever needs it calls CommitEdits before.
CPropertyPage::~CPropertyPage() {
  if (sheet) sheet->DetachPage(this);
  DestroyPageWindow();
}

std::string CPropertyPage::GetTitle() const {
  return dialogTemplate.caption ? dialogTemplate.caption : "";
}

void CPropertyPage::CreatePageWindow(QWidget* parent) {
  if (window) return;
  auto* pageWindow = new CPageWindow(*this, parent);
  const PixelRect size = DialogUnitsToPixels(0, 0, dialogTemplate.width, dialogTemplate.height,
                                             BaseUnitsOf(pageWindow->font()));
  pageWindow->resize(size.width, size.height);
  // Set before the signals are connected: the window is the context object of the Qt connections,
  // and the guard in ConnectNotifications drops calls while it is null.
  window = pageWindow;
  controls = CreateDialogControls(pageWindow, dialogTemplate,
                                  [this](const DialogControlTemplate& control, QWidget* owner) {
                                    return CreateControl(control, owner);
                                  })
                 .byId;
  // Handlers are live from here on, so OnInitDialog needs a CReloadScope around changes that must
  // not come back as edits.
  ConnectNotifications();
  OnInitDialog();
}

void CPropertyPage::FitToArea(int width, int height) {
  if (!window) return;
  const DialogBaseUnits units = BaseUnitsOf(window->font());
  const PixelRect page =
      DialogUnitsToPixels(0, 0, dialogTemplate.width, dialogTemplate.height, units);
  // An area of 340 x 200 pixels for a page of 300 x 220 gives dx 40 and dy 0: the page never
  // shrinks below its template.
  const int dx = std::max(0, width - page.width), dy = std::max(0, height - page.height);
  window->resize(page.width + dx, page.height + dy);
  // The right edge of the growing controls, in dialog units.
  int growingRight = -1;
  for (const DialogControlTemplate& control : dialogTemplate.controls)
    if (std::find(growing.begin(), growing.end(), control.id) != growing.end())
      growingRight = std::max(growingRight, control.x + control.width);
  if (growingRight < 0) return;
  for (const DialogControlTemplate& control : dialogTemplate.controls) {
    const auto found = controls.find(control.id);
    if (found == controls.end()) continue;
    // Each place is worked out from the template, not from the current geometry, so repeated
    // resizing adds up no shifts. With one growing control at x 7, width 100, growingRight is 107:
    // a control at x 110 moves right by dx, a fixed one at x 60 stays.
    const PixelRect at =
        DialogUnitsToPixels(control.x, control.y, control.width, control.height, units);
    if (std::find(growing.begin(), growing.end(), control.id) != growing.end())
      found->second->setGeometry(at.x, at.y, at.width + dx, at.height + dy);
    else if (control.x >= growingRight)
      found->second->move(at.x + dx, at.y);
  }
}

void CPropertyPage::DestroyPageWindow() {
  // Forget the window first: controls dying with it may still signal.
  QWidget* doomed = window.data();
  window = nullptr;
  // The map holds plain pointers to the window's controls, which the delete below would leave
  // dangling.
  controls.clear();
  delete doomed;
}

void CPropertyPage::ConnectNotifications() {
  // Every handler checks the guard and that the window still stands (a
  // handler may remove its own page).
  auto notify = [this](auto call) {
    return [this, call] {
      if (!reloading && window) call();
    };
  };
  for (const auto& [id, widget] : controls) {
    const int controlId = id;
    if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
      // setChecked does not emit clicked, so CheckDlgButton sends no notification. With the window
      // as context, the connection ends with it.
      QObject::connect(button, &QAbstractButton::clicked, window,
                       notify([this, controlId] { OnButtonClicked(controlId); }));
    } else if (auto* edit = dynamic_cast<CEdit*>(widget)) {
      edit->SetChangeHandler(notify([this, controlId] { OnEditChange(controlId); }));
      edit->SetKillFocusHandler(notify([this, controlId, edit] { CommitEdit(controlId, edit); }));
    } else if (auto* slider = dynamic_cast<CSliderCtrl*>(widget)) {
      slider->SetScrollHandler(notify([this, controlId, slider] { OnHScroll(controlId, slider); }));
    } else if (auto* combo = dynamic_cast<CComboBox*>(widget)) {
      combo->SetSelChangeHandler(notify([this, controlId] { OnSelChange(controlId); }));
    } else if (auto* list = dynamic_cast<CListBox*>(widget)) {
      QObject::connect(list, &QListWidget::itemSelectionChanged, window,
                       notify([this, controlId] { OnSelChange(controlId); }));
      list->SetDoubleClickHandler(notify([this, controlId] { OnDoubleClick(controlId); }));
    } else if (auto* tree = dynamic_cast<CTreeCtrl*>(widget)) {
      QObject::connect(tree, &QTreeWidget::itemSelectionChanged, window,
                       notify([this, controlId] { OnSelChange(controlId); }));
      QObject::connect(tree, &QTreeWidget::itemDoubleClicked, window,
                       notify([this, controlId] { OnDoubleClick(controlId); }));
    }
  }
}

void CPropertyPage::CommitEdit(int id, CEdit* edit) {
  if (!edit->isModified()) return;
  // Cleared before the handler runs: if the handler moves the focus or calls CommitEdits, the same
  // text is not handed over twice.
  edit->setModified(false);
  OnEditKillFocus(id);
}

void CPropertyPage::CommitEdits() {
  if (reloading || !window) return;
  // A handler may take the page's window away, and its edits with it.
  std::vector<std::pair<int, CEdit*>> edits;
  for (const auto& [id, widget] : controls)
    if (auto* edit = dynamic_cast<CEdit*>(widget)) edits.emplace_back(id, edit);
  for (const auto& [id, edit] : edits)
    if (window) CommitEdit(id, edit);
}

QWidget* CPropertyPage::GetDlgItem(int id) const {
  const auto found = controls.find(id);
  return found == controls.end() ? nullptr : found->second;
}

void CPropertyPage::CheckDlgButton(int id, bool checked) {
  auto* button = GetDlgItem<QAbstractButton>(id);
  if (button == nullptr) return;
  // Code may clear the checked radio of a group, which an exclusive group
  // alone refuses (a radio that is a group of its own could never be cleared).
  QButtonGroup* group = button->group();
  // Clearing the checked radio of an exclusive group lifts the rule, unchecks it and restores the
  // rule, leaving none checked. Checking needs no such step, as the group unchecks the other radio
  // itself.
  const bool relax = !checked && group != nullptr && group->exclusive();
  if (relax) group->setExclusive(false);
  button->setChecked(checked);
  if (relax) group->setExclusive(true);
}

bool CPropertyPage::IsDlgButtonChecked(int id) const {
  const auto* button = GetDlgItem<QAbstractButton>(id);
  return button && button->isChecked();
}

void CPropertyPage::SetDlgItemText(int id, const std::string& text) {
  QWidget* control = GetDlgItem(id);
  const QString value = QString::fromStdString(text);
  // A missing id gives null, which fails every cast and so changes nothing, as does a control of
  // another kind.
  if (auto* edit = dynamic_cast<CEdit*>(control))
    edit->setText(value);
  else if (auto* label = dynamic_cast<QLabel*>(control))
    label->setText(value);
  else if (auto* button = dynamic_cast<QAbstractButton*>(control))
    button->setText(value);
}

std::string CPropertyPage::GetDlgItemText(int id) const {
  QWidget* control = GetDlgItem(id);
  if (auto* edit = dynamic_cast<CEdit*>(control)) return edit->GetWindowText();
  if (auto* label = dynamic_cast<QLabel*>(control)) return label->text().toStdString();
  if (auto* button = dynamic_cast<QAbstractButton*>(control)) return button->text().toStdString();
  // Also the answer for a missing control, so a caller can't tell that from a control with empty
  // text.
  return {};
}

void CPropertyPage::EnableDlgItem(int id, bool enable) {
  if (QWidget* control = GetDlgItem(id)) control->setEnabled(enable);
}

void CPropertyPage::ShowDlgItem(int id, bool show) {
  if (QWidget* control = GetDlgItem(id)) control->setVisible(show);
}

void CPropertyPage::Invalidate() {
  if (window) window->update();
}
