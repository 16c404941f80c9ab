#pragma once
// One page of a CPropertySheet, laid out from a dialog template.
//
// How to write a page:
//   - Give the constructor a DialogTemplate (see DialogTemplate.h): its caption
//     is the tab text, its size the page's size in dialog units, its controls
//     the widgets with their ids, texts, styles and rectangles.
//   - The page object lives as long as its sheet (usually a member of it), but
//     its window -- the page widget with all its controls -- exists only from
//     the first time the sheet shows the page until the sheet removes it (or
//     the sheet goes). GetSafeHwnd() is null without a window; every helper
//     below then does nothing and GetDlgItem gives null.
//   - OnInitDialog runs once per window, right after the controls are made:
//     fill lists, set ranges, then load the controls from the data. Keep one
//     reload function and run it inside a CReloadScope so that setting
//     controls never echoes back as user edits.
//   - Notifications arrive as the virtual On* calls below with the control's
//     id. A check box or radio button has already changed its state when
//     OnButtonClicked runs. Setting a control from code notifies nothing,
//     except edits (SetWindowText sends OnEditChange) and tree controls
//     (SelectItem sends OnSelChange), as the native controls do.
//   - A page that wants its own widget class for a control (an owner-drawn
//     button) overrides CreateControl.
#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/Object.h"

class CEdit;
class CPropertySheet;
class CSliderCtrl;
class QPainter;
class QPoint;

class CPropertyPage : public CObject {
 public:
  // The template must outlive the page (templates are constant tables).
  explicit CPropertyPage(const DialogTemplate& dialogTemplate);
  ~CPropertyPage() override;

  const DialogTemplate& Template() const { return dialogTemplate; }
  // Controls (trees, lists) that grow with a resizable sheet beyond the
  // template's size; controls to the right of one move with the page's right
  // edge, so they stay beside it. Set in the constructor.
  void SetGrowingControls(std::vector<int> ids) { growing = std::move(ids); }
  // The tab text: the template's caption.
  std::string GetTitle() const;
  CPropertySheet* GetParentSheet() const { return sheet; }

  // The page's window, or null while it has none.
  QWidget* GetSafeHwnd() const { return window; }
  // The control with that id while the page has a window, else null.
  QWidget* GetDlgItem(int id) const;
  template <class Control>
  Control* GetDlgItem(int id) const {
    return dynamic_cast<Control*>(GetDlgItem(id));
  }

  // Check boxes and radio buttons.
  void CheckDlgButton(int id, bool checked);
  bool IsDlgButtonChecked(int id) const;
  // Labels, buttons and edits; UTF-8.
  void SetDlgItemText(int id, const std::string& text);
  std::string GetDlgItemText(int id) const;
  void EnableDlgItem(int id, bool enable);
  void ShowDlgItem(int id, bool show);
  // Repaints the page's window (OnPaint) soon.
  void Invalidate();

  // While one lives, no notification of the page's controls reaches the page.
  class CReloadScope {
   public:
    explicit CReloadScope(CPropertyPage& page) : page(page), was(page.reloading) {
      page.reloading = true;
    }
    ~CReloadScope() { page.reloading = was; }
    CReloadScope(const CReloadScope&) = delete;
    CReloadScope& operator=(const CReloadScope&) = delete;

   private:
    CPropertyPage& page;
    bool was;
  };
  bool IsReloading() const { return reloading; }

  // Text typed into an edit is handed to OnEditKillFocus once, for the item
  // it was typed for: when the edit loses the focus, or here, before the page
  // takes another item or goes, whichever comes first. Text set from code is
  // never handed back.
  void CommitEdits();

 protected:
  virtual bool OnInitDialog() { return true; }
  // The page became the shown one; after OnInitDialog on its first showing.
  virtual bool OnSetActive() { return true; }
  // The page is about to be left; false keeps it shown.
  virtual bool OnKillActive() { return true; }

  virtual void OnButtonClicked(int id) { (void)id; }
  virtual void OnEditChange(int id) { (void)id; }
  virtual void OnEditKillFocus(int id) { (void)id; }
  // At every step of a slider drag and every key that moves it.
  virtual void OnHScroll(int id, CSliderCtrl* slider) {
    (void)id;
    (void)slider;
  }
  // A combo box entry chosen, a list box or tree selection changed.
  virtual void OnSelChange(int id) { (void)id; }
  virtual void OnDoubleClick(int id) { (void)id; }
  // The page's own drawing over its background, in page coordinates; the
  // controls paint themselves.
  virtual void OnPaint(QPainter& painter) { (void)painter; }
  virtual void OnLButtonDown(const QPoint& point) { (void)point; }
  virtual QWidget* CreateControl(const DialogControlTemplate& control, QWidget* parent) {
    (void)control;
    (void)parent;
    return nullptr;
  }

 private:
  friend class CPropertySheet;
  class CPageWindow;

  // Called by the sheet.
  void CreatePageWindow(QWidget* parent);
  void DestroyPageWindow();
  void ConnectNotifications();
  void CommitEdit(int id, CEdit* edit);
  // Sizes the window to width x height pixels, never below the template's,
  // growing and moving the controls as SetGrowingControls says.
  void FitToArea(int width, int height);

  const DialogTemplate& dialogTemplate;
  CPropertySheet* sheet = nullptr;
  QPointer<QWidget> window;
  std::map<int, QWidget*> controls;
  std::vector<int> growing;
  bool reloading = false;
};
