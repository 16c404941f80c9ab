/*
 * Turns a dialog template into live widgets under one parent. CreateDialogControls measures the
 * parent's font once, then takes the controls in template order through creation, conversion to
 * pixels, visibility, radio grouping and registration. The order matters, because a radio group is
 * a run of neighbouring entries. The standard widgets are made as children of the parent; the
 * returned DialogControls only points at them.
 */
#include "platform/DialogTemplate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/GroupBox.h"
#include "platform/ListBox.h"
#include "platform/SliderCtrl.h"
#include "platform/TreeCtrl.h"

namespace {
// Multiplies in double, so the product cannot overflow an int, and rounds halves away from zero:
// 50 units at 7/4 give 87.5, so 88.
int ScaleRounded(int value, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

QWidget* CreateStandardControl(QWidget* parent, const DialogControlTemplate& control) {
  const QString text = QString::fromUtf8(control.text);
  switch (control.kind) {
    case DialogControlKind::PushButton:
    case DialogControlKind::DefPushButton: {
      auto* button = new CButton(text, parent);
      button->setDefault(control.kind == DialogControlKind::DefPushButton);
      button->SetOwnerDraw((control.style & BS_OWNERDRAW) != 0);
      return button;
    }
    case DialogControlKind::ListBox:
      return new CListBox(parent, (control.style & LBS_SORT) != 0);
    case DialogControlKind::Static: {
      auto* label = new QLabel(text, parent);
      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
      // Each centring style replaces the alignment of one axis only, so SS_CENTER and
      // SS_CENTERIMAGE can be combined.
      if (control.style & SS_CENTER) alignment = (alignment & ~Qt::AlignLeft) | Qt::AlignHCenter;
      if (control.style & SS_CENTERIMAGE)
        alignment = (alignment & ~Qt::AlignTop) | Qt::AlignVCenter;
      label->setAlignment(alignment);
      if (control.style & SS_SUNKEN) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
      }
      return label;
    }
    case DialogControlKind::GroupBox:
      return new CGroupBox(text, parent);
    case DialogControlKind::Edit:
      return new CEdit(parent);
    case DialogControlKind::CheckBox:
      return new QCheckBox(text, parent);
    case DialogControlKind::RadioButton:
      return new QRadioButton(text, parent);
    case DialogControlKind::ComboBox:
      return new CComboBox(parent, (control.style & CBS_SORT) != 0);
    case DialogControlKind::Slider:
      return new CSliderCtrl(parent, (control.style & TBS_AUTOTICKS) != 0);
    case DialogControlKind::TreeCtrl:
      return new CTreeCtrl(parent);
  }
  return nullptr;
}

// A label keeps its whole text: where this font draws it wider than the
// template's rectangle, the label grows to the right to hold it.
int WholeTextWidth(QWidget* widget, int width) {
  auto* label = qobject_cast<QLabel*>(widget);
  if (label == nullptr) return width;
  const int margins = label->contentsMargins().left() + label->contentsMargins().right();
  return std::max(width, label->fontMetrics().horizontalAdvance(label->text()) + margins);
}

// Radio buttons are exclusive within their group only: a group runs from a
// control with WS_GROUP to the next one.
class RadioGroups {
 public:
  explicit RadioGroups(QWidget* parent) : parent(parent) {}
  void Add(const DialogControlTemplate& control, QWidget* widget) {
    // A control with WS_GROUP ends the running group even when it is no radio button, so this
    // comes before the type check. The next radio button then opens a new group.
    if (control.style & WS_GROUP) group = nullptr;
    auto* radio = dynamic_cast<QRadioButton*>(widget);
    if (radio == nullptr) return;
    if (group == nullptr) group = new QButtonGroup(parent);
    // Auto-exclusive radio buttons under one parent would form a single set; here the button group
    // alone decides.
    radio->setAutoExclusive(false);
    group->addButton(radio);
  }

 private:
  QWidget* parent;
  QButtonGroup* group = nullptr;
};
}  // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int alphabetWidth = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The width of 52 letters divided by 26 is twice the average; adding 1 before halving rounds it:
  // 390 pixels give 15, then 8.
  return {(alphabetWidth / 26 + 1) / 2, metrics.height()};
}

// Position and size are rounded separately, so a right edge can be a pixel off its own conversion:
// with units.x 7, x 2 and width 2 give 4 and 4, an edge at 8, while 4 units give 7.
PixelRect DialogUnitsToPixels(int x, int y, int width, int height, DialogBaseUnits units) {
  return {ScaleRounded(x, units.x, 4), ScaleRounded(y, units.y, 8), ScaleRounded(width, units.x, 4),
          ScaleRounded(height, units.y, 8)};
}

DialogControls CreateDialogControls(QWidget* parent, const DialogTemplate& dialogTemplate,
                                    const DialogControlFactory& factory) {
  const DialogBaseUnits units = BaseUnitsOf(parent->font());
  DialogControls controls;
  RadioGroups radioGroups(parent);
  for (const DialogControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = factory ? factory(control, parent) : nullptr;
    if (widget == nullptr) widget = CreateStandardControl(parent, control);
    const PixelRect r =
        DialogUnitsToPixels(control.x, control.y, control.width, control.height, units);
    // A combo box's template height includes its dropped-down list.
    int height = r.height;
    if (auto* combo = dynamic_cast<CComboBox*>(widget)) {
      // The closed box takes its preferred height and the list gets the rest: a template height of
      // 120 pixels with a 26-pixel box leaves 94.
      height = widget->sizeHint().height();
      combo->SetDropHeight(r.height - height);
    }
    int width = r.width;
    if (control.kind == DialogControlKind::Static) width = WholeTextWidth(widget, r.width);
    widget->setGeometry(r.x, r.y, width, height);
    // An explicit hide keeps the control from appearing when its parent is shown.
    widget->setVisible(!control.hidden);
    widget->setEnabled((control.style & WS_DISABLED) == 0);
    radioGroups.Add(control, widget);
    // Puts the frame behind its siblings, so that controls created before it inside its area stay
    // visible and get their clicks.
    if (control.kind == DialogControlKind::GroupBox) widget->lower();
    // If an id repeats, the last widget wins here, while the list of all widgets keeps both.
    if (control.id != IDC_STATIC) controls.byId[control.id] = widget;
    controls.all.push_back(widget);
  }
  return controls;
}
