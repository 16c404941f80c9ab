#pragma once
// Dialog templates as data: caption, size and controls in dialog units, each
// control with the numeric id the code finds it by. Dialogs and property pages
// build their widgets from these tables.
#include <map>
#include <span>

class QFont;
class QWidget;

enum class DialogControlKind {
  PushButton,
  DefPushButton,  // the button Enter presses
  ListBox,        // a CListBox, entries in insertion order
};

struct DialogControlTemplate {
  DialogControlKind kind;
  int id;
  const char* text;
  int x, y, width, height;  // dialog units
  bool hidden = false;
};

struct DialogTemplate {
  int id;
  const char* caption;
  int width, height;  // dialog units
  std::span<const DialogControlTemplate> controls;
};

// Horizontal units are a quarter of the font's average character width,
// vertical ones an eighth of its height.
struct DialogBaseUnits {
  int x, y;
};

struct PixelRect {
  int x, y, width, height;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);
// Rounds to the nearest pixel.
PixelRect DialogUnitsToPixels(int x, int y, int width, int height, DialogBaseUnits units);

// Creates the template's controls as children of parent, placed with the
// parent's font, and returns them by id.
std::map<int, QWidget*> CreateDialogControls(QWidget* parent, const DialogTemplate& dialogTemplate);
