#pragma once
// What assistive technology sees of a tool bar's command buttons. Qt's own
// interface flips a checkable button's mark for "Toggle" without running its
// command; here every action of a button is the click a user would make.
class QAccessibleInterface;
class QObject;
class QString;

// The factory to install with QAccessible::installFactory: it serves the
// command buttons of tool bars (those showing an action) and leaves the rest
// to Qt.
QAccessibleInterface* CommandButtonAccessible(const QString& className, QObject* object);
