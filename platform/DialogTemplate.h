#pragma once
// Dialog templates as data: caption, size and controls in dialog units, each
// control with the numeric id the code finds it by. Dialogs and property pages
// build their widgets from these tables.
#include <functional>
#include <map>
#include <span>
#include <vector>

class QFont;
class QWidget;

enum class DialogControlKind {
  PushButton,
  DefPushButton,  // the button Enter presses
  ListBox,        // a CListBox, entries in insertion order (LBS_SORT: by text)
  Static,         // a label; SS_CENTER centres it
  GroupBox,       // a frame with an optional title; it takes no clicks
  Edit,           // a CEdit
  CheckBox,       // checks and unchecks itself on a click
  RadioButton,    // checks itself; one checked per group (WS_GROUP starts one)
  ComboBox,       // a CComboBox, a drop-down list (CBS_SORT: by text)
  Slider,         // a horizontal CSliderCtrl (TBS_AUTOTICKS: tick marks below)
  TreeCtrl,       // a CTreeCtrl
};

// Control styles. The window's own look is Qt's; these are the ones that
// change behaviour.
enum : unsigned {
  WS_DISABLED = 0x0001,     // created disabled
  WS_GROUP = 0x0002,        // starts a new group of radio buttons
  BS_OWNERDRAW = 0x0004,    // a push button whose owner paints it (CButton::DrawItem)
  LBS_SORT = 0x0008,        // list box entries sorted by text
  CBS_SORT = 0x0010,        // combo box entries sorted by text
  TBS_AUTOTICKS = 0x0020,   // slider draws a tick every tick frequency
  SS_CENTER = 0x0040,       // static text centred horizontally
  SS_CENTERIMAGE = 0x0080,  // static text centred vertically
  SS_SUNKEN = 0x0100,       // static text in a sunken frame
};

// Id of controls the code never addresses (labels, frames); any number of
// them may share it.
constexpr int IDC_STATIC = -1;

struct DialogControlTemplate {
  DialogControlKind kind;
  int id;
  const char* text;
  int x, y, width, height;  // dialog units; a combo box's height includes its list
  bool hidden = false;
  unsigned style = 0;
};

struct DialogTemplate {
  int id;
  const char* caption;  // a dialog's title; a property page's tab text
  int width, height;    // dialog units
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

// The widgets a template gave: those with an id by id, and every one of them
// (labels included) in template order.
struct DialogControls {
  std::map<int, QWidget*> byId;
  std::vector<QWidget*> all;
};

// Makes the widget for one control in place of the standard one (an owner-drawn
// button of the program's own class); null keeps the standard widget.
using DialogControlFactory =
    std::function<QWidget*(const DialogControlTemplate& control, QWidget* parent)>;

// Creates the template's controls as children of parent, placed with the
// parent's font.
DialogControls CreateDialogControls(QWidget* parent, const DialogTemplate& dialogTemplate,
                                    const DialogControlFactory& factory = {});
