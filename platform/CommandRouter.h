#pragma once
// Commands as the user meets them. Every command id of the program's table gets
// one QAction, owned by the main window; menus, tool bars and context menus
// insert that same pointer, so they always show one state. Its object name is
// CommandObjectName(id), which is how tests find it.
//
// Routing: a triggered action goes along the route (the active view, its
// document, the child frame, the main frame, the application; see SetRoute),
// and the first target whose OnCmdMsg claims the id handles it. Before it runs,
// the command's update handler is asked once more and a disabled command is
// refused, whatever its source (menu, tool bar button, key).
//
// Update handlers: UpdateAll asks every id's update handler along the same
// route, in one pass, and sets each action's enabled, checked and radio state
// from the answer; an id that no target claims is disabled. The idle loop
// (CWinApp::OnIdle) runs the pass for every router; give each menu's
// aboutToShow to UpdateAll too (the menu builder of the application does).
//
// Usage by a frame: CMDIFrameWnd owns one router (Commands()); the application
// loads the table once (Load), sets the route, and builds menus from the
// actions (Action(id)). A tool bar adds the same actions and takes the image
// from CCommandInfo::image.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class QAction;
class QMdiArea;
class QWidget;
class CCmdTarget;
class CCmdUI;

// One row of the command table.
struct CCommandInfo {
  unsigned id;
  const char* text;     // menu text: "&" before the mnemonic, "\t" before the key hint
  const char* prompt;   // status bar prompt while the item or button is highlighted, or ""
  const char* toolTip;  // tool tip of its tool bar button, or ""
  const char* keys;     // shortcuts in QKeySequence's portable text, several joined by "; "
  bool checkable;       // shows a check or radio mark
  int image;            // index in the tool bar's image strip, or -1
};

QString CommandObjectName(unsigned id);
// The row's shortcuts (none for an empty keys text).
QList<QKeySequence> CommandKeys(const CCommandInfo& row);

class CCommandRouter {
 public:
  // The targets in routing order; null entries are skipped.
  using RouteProvider = std::function<std::vector<CCmdTarget*>()>;

  // Actions become children of window, their shortcuts active in its window.
  explicit CCommandRouter(QWidget* window);
  ~CCommandRouter();
  CCommandRouter(const CCommandRouter&) = delete;
  CCommandRouter& operator=(const CCommandRouter&) = delete;

  // Creates one action per row (rows keep their order; ids must be unique).
  void Load(std::span<const CCommandInfo> table);
  // Null for an id that is not in the table.
  QAction* Action(unsigned id) const;
  const CCommandInfo* Info(unsigned id) const;

  // The route is asked of the provider again whenever focus moves (not into a
  // menu), another MDI window becomes active, or RebuildRoute is called. Call
  // RebuildRoute when a target of the route is made or goes. Each rebuild
  // runs the update pass.
  void SetRoute(RouteProvider provider);
  void RebuildRoute();
  void WatchMdiArea(QMdiArea* area);

  // Runs the command (as its action does): its update handler first, then the
  // handler of the first target that claims it; false when it was refused.
  bool Execute(unsigned id);
  // Asks the update handler of id along the route and applies the answer to
  // its action; false when no target claims id.
  bool Update(unsigned id);
  void UpdateAll();
  // UpdateAll for every router that exists (the idle loop's pass).
  static void UpdateAllRouters();

 private:
  bool Ask(unsigned id, CCmdUI& ui) const;
  void Apply(QAction* action, const CCmdUI& ui, bool claimed);

  QWidget* window;
  std::vector<QAction*> actions;  // table order; children of window
  std::map<unsigned, std::size_t> index;
  std::vector<CCommandInfo> rows;
  RouteProvider provider;
  std::vector<CCmdTarget*> route;
  std::unique_ptr<class QObject> watcher;  // owns the signal connections
};
