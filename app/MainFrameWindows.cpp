// The main frame's floating tool windows: made on first use, placed once at
// the top right of the area below the tool bar, toggled from the View menu,
// and the relays through which the view and the pages reach them.
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "app/MainFrame.h"
#include "core/Hub.h"
#include "ui/OGLColorPicker.h"
#include "ui/OGLProperties.h"
#include "ui/OGLSceneSelector.h"
#include "ui/object/OGLObjectPropSheet.h"

namespace {
// The desktop's thin edge and sizing frame, in pixels.
constexpr int kEdge = 2;
constexpr int kSizingFrame = 4;
// How often and how long a new window is placed again while the window
// manager frames the windows.
constexpr int kSettleIntervalMs = 50;
constexpr int kSettleTicks = 40;

// The window's outer height, its frame included. A window the window manager
// has not framed yet (never shown) is given the frame of one it has.
int OuterHeight(const COGLMiniFrameWnd* window, int frameHeight) {
  const QRect outer = window->GetWindowRect();
  return outer.height() > window->height() ? outer.height() : window->height() + frameHeight;
}
}  // namespace

template <class FloatingWindow>
bool CMainFrame::CreateFloatingWindow(FloatingWindow*& window, const char* caption) {
  if (window) return true;
  auto* created = new FloatingWindow();
  if (!created->Create(caption, Window())) {
    delete created;
    return false;
  }
  PlaceFloatingWindow(created);
  window = created;
  floatingWindowsMade.push_back(created);
  SettleFloatingWindow(created);
  return true;
}

void CMainFrame::SettleFloatingWindow(COGLMiniFrameWnd* window) {
  auto* timer = new QTimer(window);
  auto placedAt = std::make_shared<QPoint>(window->pos());
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, window, [this, window, timer, placedAt, ticks] {
    if (window->pos() != *placedAt || ++*ticks > kSettleTicks) {
      timer->deleteLater();
      return;
    }
    PlaceFloatingWindow(window);
    *placedAt = window->pos();
  });
  timer->start(kSettleIntervalMs);
}

void CMainFrame::PlaceFloatingWindow(COGLMiniFrameWnd* window) const {
  // Right-aligned just inside the frame's right border, at the top of the
  // free area, below every floating window made before.
  const QRect frame = Window()->frameGeometry();
  const QRect client = Window()->geometry();
  const QRect freeArea = GetFreeAreaRect();
  const int borderRight = frame.right() - client.right();
  const int borderBottom = frame.bottom() - client.bottom();
  const int frameHeight = window->GetWindowRect().height() - window->height();
  int y = freeArea.top() + borderBottom - kEdge;
  for (const COGLMiniFrameWnd* before : floatingWindowsMade) {
    if (before == window) break;
    y += OuterHeight(before, frameHeight);
  }
  const int x =
      freeArea.right() + 1 + borderRight - window->GetWindowRect().width() - (kEdge + kSizingFrame);
  if (window->pos() != QPoint(x, y)) window->move(x, y);
}

bool CMainFrame::IsShown(const COGLMiniFrameWnd* window) {
  return window != nullptr && window->isVisible();
}

// The window must not be null; the toggles call CreateFloatingWindow first. The result tells them
// whether the contents need refreshing.
bool CMainFrame::ShowUnlessVisible(COGLMiniFrameWnd* window) {
  if (window->isVisible()) {
    window->hide();
    return false;
  }
  window->show();
  return true;
}

void CMainFrame::TogglePropertiesWindow() {
  if (!CreateFloatingWindow(m_pPropertiesWnd, "Properties")) return;
  // The update comes after the showing, because UpdatePropertiesWindow ignores a hidden window.
  if (ShowUnlessVisible(m_pPropertiesWnd)) UpdatePropertiesWindow(Hub().ActiveView());
}

void CMainFrame::ShowPropertiesWindow() {
  // The toggle can only show here, as the visible case is excluded first.
  if (!IsShown(m_pPropertiesWnd)) TogglePropertiesWindow();
}

void CMainFrame::AttachModelToSelection() {
  ShowPropertiesWindow();
  if (m_pPropertiesWnd == nullptr || m_pPropertiesWnd->objectSheet == nullptr) return;
  COGLObjectPropSheet& sheet = *m_pPropertiesWnd->objectSheet;
  if (sheet.animPage.object == nullptr || !sheet.SetActivePage(&sheet.animPage)) return;
  sheet.animPage.AttachModel();
}

void CMainFrame::HidePropertiesWindow() {
  if (m_pPropertiesWnd) m_pPropertiesWnd->hide();
}

bool CMainFrame::IsPropertiesWindowVisible() const { return IsShown(m_pPropertiesWnd); }

// Changes are skipped while the window is hidden; the next toggle catches up from the active view.
void CMainFrame::UpdatePropertiesWindow(COGLView* view) {
  if (IsShown(m_pPropertiesWnd)) m_pPropertiesWnd->UpdateSelection(view);
}

void CMainFrame::UpdateAnimationButtons() {
  if (IsShown(m_pPropertiesWnd)) m_pPropertiesWnd->UpdateAnimationButtons();
}

void CMainFrame::ToggleSceneSelector() {
  if (!CreateFloatingWindow(m_pSceneSelector, "Scene Selector")) return;
  if (ShowUnlessVisible(m_pSceneSelector)) UpdateSceneSelector(Hub().ActiveView());
}

void CMainFrame::HideSceneSelector() {
  if (m_pSceneSelector) m_pSceneSelector->hide();
}

// Hiding first forces the toggle down its showing path, so the window is made if needed and
// updated from the active view.
void CMainFrame::ReshowSceneSelector() {
  HideSceneSelector();
  ToggleSceneSelector();
}

void CMainFrame::UpdateSceneSelector(COGLView* view) {
  // Runs for a hidden selector as well, unlike the tree relays below.
  if (m_pSceneSelector) m_pSceneSelector->UpdateSceneSelector(view);
}

bool CMainFrame::IsSceneSelectorVisible() const { return IsShown(m_pSceneSelector); }

void CMainFrame::ShowPakTree() {
  // Showing the window hands the view to the pages, which fills a tree that
  // exists already.
  const bool shown = IsShown(m_pSceneSelector);
  if (!shown) ToggleSceneSelector();
  if (m_pSceneSelector) m_pSceneSelector->ShowPakTree(shown);
}

void CMainFrame::ToggleColorPicker() {
  if (!CreateFloatingWindow(m_pColorPicker, "Color Picker")) return;
  // Each showing starts with the active view, an empty caption and no button, replacing the target
  // set before.
  if (ShowUnlessVisible(m_pColorPicker)) SetColorPickerTarget(Hub().ActiveView(), "", nullptr);
}

void CMainFrame::ShowColorPicker() {
  if (!IsShown(m_pColorPicker)) ToggleColorPicker();
}

void CMainFrame::HideColorPicker() {
  if (m_pColorPicker) m_pColorPicker->hide();
}

bool CMainFrame::IsColorPickerVisible() const { return IsShown(m_pColorPicker); }

// Has no effect on a hidden picker, so a caller with its own button must show the picker first and
// set the target afterwards.
void CMainFrame::SetColorPickerTarget(COGLView* view, std::string caption, CColorButton* button) {
  if (IsShown(m_pColorPicker)) m_pColorPicker->SetTarget(view, caption, button);
}
