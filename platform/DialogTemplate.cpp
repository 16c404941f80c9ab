#include "platform/DialogTemplate.h"

#include <QFontMetrics>
#include <QPushButton>
#include <cmath>

#include "platform/ListBox.h"

namespace {
int ScaleRounded(int value, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

QWidget* CreateControl(QWidget* parent, const DialogControlTemplate& control) {
  switch (control.kind) {
    case DialogControlKind::PushButton:
    case DialogControlKind::DefPushButton: {
      auto* button = new QPushButton(QString::fromUtf8(control.text), parent);
      button->setDefault(control.kind == DialogControlKind::DefPushButton);
      return button;
    }
    case DialogControlKind::ListBox:
      return new CListBox(parent);
  }
  return nullptr;
}
}  // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int alphabetWidth = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(alphabetWidth / 26 + 1) / 2, metrics.height()};
}

PixelRect DialogUnitsToPixels(int x, int y, int width, int height, DialogBaseUnits units) {
  return {ScaleRounded(x, units.x, 4), ScaleRounded(y, units.y, 8), ScaleRounded(width, units.x, 4),
          ScaleRounded(height, units.y, 8)};
}

std::map<int, QWidget*> CreateDialogControls(QWidget* parent,
                                             const DialogTemplate& dialogTemplate) {
  const DialogBaseUnits units = BaseUnitsOf(parent->font());
  std::map<int, QWidget*> controls;
  for (const DialogControlTemplate& control : dialogTemplate.controls) {
    QWidget* widget = CreateControl(parent, control);
    const PixelRect r =
        DialogUnitsToPixels(control.x, control.y, control.width, control.height, units);
    widget->setGeometry(r.x, r.y, r.width, r.height);
    widget->setVisible(!control.hidden);
    controls[control.id] = widget;
  }
  return controls;
}
