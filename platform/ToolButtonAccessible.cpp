/*
 * Gives the command buttons of tool bars an accessibility interface that asks the live QToolButton
 * at each request and keeps no state of its own. The factory decides by class name, default action
 * and parent which buttons get one. For the rest it returns null, and Qt goes on to its other
 * factories.
 */
#include "platform/ToolButtonAccessible.h"

#include <QAccessibleWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
class CCommandButtonAccessible : public QAccessibleWidget {
 public:
  explicit CCommandButtonAccessible(QToolButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    // The base class's name wins when it has one; otherwise a button text "&Open" is given as
    // "Open".
    if (kind == QAccessible::Name && text.isEmpty()) text = Button()->text().remove('&');
    if (kind == QAccessible::Description && text.isEmpty()) text = Button()->toolTip();
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = Button()->isCheckable();
    state.checked = Button()->isChecked();
    state.pressed = Button()->isDown();
    return state;
  }

  QStringList actionNames() const override {
    if (!Button()->isEnabled()) return {};
    return {Button()->isCheckable() ? toggleAction() : pressAction()};
  }

  void doAction(const QString& name) override {
    // Both names are taken, whichever of them actionNames offers, since click() does the right
    // thing for either kind of button.
    if (Button()->isEnabled() && (name == toggleAction() || name == pressAction()))
      Button()->click();
  }

 private:
  QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }
};
}  // namespace

QAccessibleInterface* CommandButtonAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("QToolButton")) return nullptr;
  auto* button = qobject_cast<QToolButton*>(object);
  // A bar's extension button is a QToolButton on a QToolBar too, but it has no default action and
  // so stays with Qt.
  if (button == nullptr || button->defaultAction() == nullptr ||
      qobject_cast<QToolBar*>(button->parentWidget()) == nullptr)
    return nullptr;
  return new CCommandButtonAccessible(button);
}
