/*
 * Connects the QActions of a command table to the targets that handle them. Load makes the
 * actions, SetRoute supplies the targets, and focus or MDI changes rebuild the cached route.
 * Update and Execute both go through Ask, which collects a command's state, and Apply, which shows
 * it on the action; Execute then walks the route again to run the handler. The route holds plain
 * pointers, so it must be rebuilt before a target on it is next used after being destroyed.
 */
#include "platform/CommandRouter.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "platform/CmdTarget.h"

namespace {
std::vector<CCommandRouter*>& Routers() {
  static std::vector<CCommandRouter*> routers;
  return routers;
}

bool IsInsideMenu(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget())
    if (qobject_cast<const QMenu*>(widget) != nullptr) return true;
  return false;
}
}  // namespace

QString CommandObjectName(unsigned id) { return QStringLiteral("command_%1").arg(id); }

QList<QKeySequence> CommandKeys(const CCommandInfo& row) {
  if (*row.keys == '\0') return {};
  return QKeySequence::listFromString(QString::fromUtf8(row.keys));
}

CCommandRouter::CCommandRouter(QWidget* window)
    : window(window), watcher(std::make_unique<QObject>()) {
  Routers().push_back(this);
  // Focus moving into a menu keeps the route: the menu's commands are meant
  // for what had focus before it opened.
  QObject::connect(qApp, &QApplication::focusChanged, watcher.get(),
                   [this](QWidget*, QWidget* now) {
                     // A null widget means that no widget has focus now; the last route is kept.
                     if (now != nullptr && !IsInsideMenu(now)) RebuildRoute();
                   });
}

CCommandRouter::~CCommandRouter() {
  auto& routers = Routers();
  routers.erase(std::remove(routers.begin(), routers.end(), this), routers.end());
}

void CCommandRouter::Load(std::span<const CCommandInfo> table) {
  for (const CCommandInfo& row : table) {
    auto* action = new QAction(QString::fromUtf8(row.text), window);
    action->setObjectName(CommandObjectName(row.id));
    action->setStatusTip(QString::fromUtf8(row.prompt));
    if (*row.toolTip != '\0') action->setToolTip(QString::fromUtf8(row.toolTip));
    action->setCheckable(row.checkable);
    action->setShortcuts(CommandKeys(row));
    action->setShortcutContext(Qt::WindowShortcut);
    // Shortcuts belong to the window, not to whichever menu shows the action.
    window->addAction(action);
    const unsigned id = row.id;
    // The connection lasts as long as the action, which belongs to the window, so no action may be
    // triggered once the router is gone.
    QObject::connect(action, &QAction::triggered, action, [this, id] { Execute(id); });
    // One position serves both actions and rows, so the two must grow together.
    index[id] = actions.size();
    actions.push_back(action);
    // Only the pointers to the texts are copied; the strings must outlive the router.
    rows.push_back(row);
  }
  UpdateAll();
}

QAction* CCommandRouter::Action(unsigned id) const {
  const auto found = index.find(id);
  return found == index.end() ? nullptr : actions[found->second];
}

const CCommandInfo* CCommandRouter::Info(unsigned id) const {
  const auto found = index.find(id);
  return found == index.end() ? nullptr : &rows[found->second];
}

void CCommandRouter::SetRoute(RouteProvider newProvider) {
  provider = std::move(newProvider);
  RebuildRoute();
}

void CCommandRouter::RebuildRoute() {
  route.clear();
  // Without a provider the route stays empty and the actions keep their last state.
  if (!provider) return;
  for (CCmdTarget* target : provider())
    if (target != nullptr) route.push_back(target);
  UpdateAll();
}

void CCommandRouter::WatchMdiArea(QMdiArea* area) {
  QObject::connect(area, &QMdiArea::subWindowActivated, watcher.get(),
                   [this](QMdiSubWindow* active) {
                     if (active != nullptr) RebuildRoute();
                   });
}

bool CCommandRouter::Ask(unsigned id, CCmdUI& ui) const {
  // A copy: an update handler may rebuild the route.
  const std::vector<CCmdTarget*> targets = route;
  // The first claim ends the search even if that target disables the command; later targets are
  // not asked.
  for (CCmdTarget* target : targets)
    if (target->OnCmdMsg(id, &ui)) return true;
  return false;
}

void CCommandRouter::Apply(QAction* action, const CCmdUI& ui, bool claimed) {
  if (action == nullptr) return;
  action->setEnabled(claimed && ui.enabled);
  // Qt ignores setChecked on an action that is not checkable.
  if (ui.checked && !action->isCheckable()) action->setCheckable(true);
  // A radio mark is drawn for actions of an exclusive group; each radio
  // command gets a group of its own, so commands never uncheck each other.
  if (ui.radioCommand && action->actionGroup() == nullptr) {
    // The action is the group's parent, so both go together. The optional policy allows the
    // group's only member to be unmarked.
    auto* group = new QActionGroup(action);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    group->addAction(action);
  }
  // Does not emit triggered, so showing a state never runs the command.
  action->setChecked(claimed && ui.checked);
}

bool CCommandRouter::Update(unsigned id) {
  CCmdUI ui(id);
  const bool claimed = Ask(id, ui);
  Apply(Action(id), ui, claimed);
  return claimed;
}

void CCommandRouter::UpdateAll() {
  for (const CCommandInfo& row : rows) Update(row.id);
}

void CCommandRouter::UpdateAllRouters() {
  // A copy, so a router created during the pass cannot upset the loop. An update handler must not
  // destroy a router, as the copy would still list it.
  const std::vector<CCommandRouter*> routers = Routers();
  for (CCommandRouter* router : routers) router->UpdateAll();
}

bool CCommandRouter::Execute(unsigned id) {
  CCmdUI ui(id);
  const bool claimed = Ask(id, ui);
  // Applied before a refusal too, which restores the mark of a checkable action that flipped when
  // triggered.
  Apply(Action(id), ui, claimed);
  if (!claimed || !ui.enabled) return false;
  // Copied after Ask, whose update handlers may have rebuilt the route, and because the handler
  // itself may rebuild it.
  const std::vector<CCmdTarget*> targets = route;
  bool handled = false;
  for (CCmdTarget* target : targets)
    if (target->OnCmdMsg(id, nullptr)) {
      handled = true;
      break;
    }
  // The handler may have changed any command's state (and its action flipped
  // its own check mark when triggered).
  UpdateAll();
  return handled;
}
