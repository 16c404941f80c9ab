#pragma once
// Command targets: the view, the document, the frames and the application each
// claim the command ids they handle. A command id runs its handler; before it
// runs, and whenever menus or tool bars are refreshed, its update handler
// decides whether it is enabled, checked or radio-marked.
#include <vector>

// What an update handler decides for one command.
class CCmdUI {
 public:
  explicit CCmdUI(unsigned id) : m_nID(id) {}

  void Enable(bool on = true) { enabled = on; }
  // 0 unchecked, 1 checked.
  void SetCheck(int check = 1) {
    checked = check != 0;
    radio = false;
  }
  void SetRadio(bool on = true) {
    radio = on;
    checked = on;
    radioCommand = true;
  }

  unsigned m_nID;
  // A claimed command is enabled and unmarked unless its update handler says
  // otherwise.
  bool enabled = true;
  bool checked = false;
  bool radio = false;
  // Set by SetRadio either way: the command is one of a set of choices and is
  // drawn so even while unmarked.
  bool radioCommand = false;
};

class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;
  // With ui null, runs the handler of id; otherwise lets the update handler of
  // id fill ui. False when this target does not claim id.
  virtual bool OnCmdMsg(unsigned id, CCmdUI* ui) {
    (void)id;
    (void)ui;
    return false;
  }
};

// A class's table of handlers, kept as a function-local static in its
// OnCmdMsg:
//   static const CCommandMap<COGLView> map = CCommandMap<COGLView>()
//       .On(ID_SCENE_CLEAR, &COGLView::OnSceneClear, &COGLView::OnUpdateSceneClear)
//       .OnRange(ID_DRAW_FIRST, ID_DRAW_LAST, &COGLView::OnDrawMode, &COGLView::OnUpdateDrawMode);
//   return map.Dispatch(this, id, ui);
// An entry with only an update handler claims the id too (a command that is
// always disabled, say).
template <class T>
class CCommandMap {
 public:
  using Handler = void (T::*)();
  using Update = void (T::*)(CCmdUI*);
  using RangeHandler = void (T::*)(unsigned id);

  CCommandMap& On(unsigned id, Handler handler, Update update = nullptr) {
    entries.push_back({id, id, handler, nullptr, update});
    return *this;
  }
  CCommandMap& OnRange(unsigned first, unsigned last, RangeHandler handler,
                       Update update = nullptr) {
    entries.push_back({first, last, nullptr, handler, update});
    return *this;
  }

  bool Dispatch(T* target, unsigned id, CCmdUI* ui) const {
    for (const Entry& entry : entries) {
      if (id < entry.first || id > entry.last) continue;
      if (ui != nullptr) {
        if (entry.update != nullptr) (target->*entry.update)(ui);
      } else if (entry.handler != nullptr) {
        (target->*entry.handler)();
      } else if (entry.rangeHandler != nullptr) {
        (target->*entry.rangeHandler)(id);
      }
      return true;
    }
    return false;
  }

 private:
  struct Entry {
    unsigned first;
    unsigned last;
    Handler handler;
    RangeHandler rangeHandler;
    Update update;
  };
  std::vector<Entry> entries;
};
