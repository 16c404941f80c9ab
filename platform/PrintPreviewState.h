#pragma once
// What entering print preview took away from a frame, to be given back when
// the preview ends: which control bars were shown, the menu, the keys, the
// floating windows.
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <utility>
#include <vector>

class QAction;
class QWidget;

// Control bar ids; a bar's bit in the masks is its id minus the first.
constexpr unsigned AFX_IDW_CONTROLBAR_FIRST = 59392;
constexpr unsigned AFX_IDW_CONTROLBAR_LAST = 59423;
constexpr unsigned AFX_IDW_TOOLBAR = 59392;
constexpr unsigned AFX_IDW_STATUS_BAR = 59393;

struct CPrintPreviewState {
  // The bars to show when the state is next applied; by default the status
  // bar alone.
  unsigned long barMask = 1ul << (AFX_IDW_STATUS_BAR - AFX_IDW_CONTROLBAR_FIRST);
  bool menuSaved = false;
  std::vector<std::pair<QPointer<QAction>, QList<QKeySequence>>> keys;
  std::vector<QPointer<QWidget>> hiddenPopups;
};
