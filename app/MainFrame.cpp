/*
 * Builds the main window's tool bar and status bar and keeps their contents up to date. The
 * message pane is shared by the idle message, the progress display and the text of a playing
 * animation, so the methods that write it check or restore what it shows. The axis buttons switch
 * between two image sets, with a flag for the set on show. OnCreate has to run before the tool bar
 * can be used.
 */
#include "app/MainFrame.h"

#include <QAction>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "app/res/FrameBars.h"
#include "app/res/ToolBarImages.h"
#include "core/CommandIds.h"
#include "core/Hub.h"
#include "platform/CommandRouter.h"
#include "platform/PreviewView.h"
#include "platform/PrintPreviewState.h"
#include "platform/ProgressCtrl.h"
#include "platform/StatusBar.h"
#include "platform/ToolBar.h"
#include "platform/WaitCursor.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"

namespace {
// The wait cursor of a running progress display.
std::unique_ptr<CWaitCursor>& ProgressCursor() {
  // One cursor for the whole program, held from BeginProgress to EndProgress; null while no
  // progress shows.
  static std::unique_ptr<CWaitCursor> cursor;
  return cursor;
}
}  // namespace

std::string ModePaneText(int mode) {
  static const char* const kNames[] = {"Move",          "Rotate",         "Scale",  "Pan",
                                       "Orbit",         "Zoom",           "Select", "Texture Move",
                                       "Texture Scale", "Texture Rotate", "FOV"};
  if (mode < 0 || mode >= static_cast<int>(std::size(kNames))) return {};
  return kNames[mode];
}

std::string PlayingFrameText(const CObject* item) {
  const auto* model = dynamic_cast<const COGLMD2*>(item);
  // The cast also gives null for a null item, so a scene without a selection yields the empty
  // text.
  if (model == nullptr || !model->animating || model->currentAnimation == nullptr) return {};
  const COGLMD2Animation& animation = *model->currentAnimation;
  // At least 1, since clamp needs an upper bound no lower than its lower one. With 6 frames, a
  // current frame of 2.7 is cut to 2 and shown as "3/6"; one past the end stays at "6/6".
  const int count = std::max(1, static_cast<int>(animation.frameCount));
  const int frame = std::clamp(static_cast<int>(model->currentFrame), 0, count - 1);
  return animation.name + " " + std::to_string(frame + 1) + "/" + std::to_string(count);
}

CMainFrame::CMainFrame() {
  SetWindowText("Lumivex");
  SetIdleMessage("Ready");
}

// Takes the progress bar out of the status bar and drops the wait cursor, which is static and
// would otherwise outlast the window.
CMainFrame::~CMainFrame() { EndProgress(); }

bool CMainFrame::OnCreate() {
  toolBar = std::make_unique<CToolBar>(Window(), AFX_IDW_TOOLBAR);
  toolBar->SetWindowText("Toolbar");
  const bool loaded = toolBar->LoadToolBar(
      MainToolBarButtons(), [this](unsigned id) { return Commands().Action(id); }, &ToolBarImage);
  if (!loaded || !StatusBar().SetIndicators(MainStatusIndicators())) return false;
  SetPaneText(0, "");  // the idle message
  AddControlBar(AFX_IDW_TOOLBAR, toolBar->Bar());
  // Looked up by command at each deletion: the indices move as buttons go.
  for (unsigned id : DeletedToolBarButtons()) toolBar->DeleteButton(toolBar->CommandToIndex(id));
  // The flag must agree with the images the bar was loaded with, or the first switch to the other
  // set would be skipped.
  axisImagesShown = true;
  return true;
}

void CMainFrame::BeginProgress(int steps, const std::string& text) {
  // A display still running is taken down first, so its bar leaves the status bar before the new
  // one replaces it.
  EndProgress();
  m_pProgressCtrl = std::make_unique<CProgressCtrl>(StatusBar().Bar());
  StatusBar().SetMessageOverlay(m_pProgressCtrl->Bar());
  SetPaneText(0, text);
  m_pProgressCtrl->SetRange(0, steps);
  m_pProgressCtrl->SetStep(1);
  ProgressCursor() = std::make_unique<CWaitCursor>();
}

void CMainFrame::EndProgress() {
  if (!m_pProgressCtrl) return;
  // The status bar lets go of the bar before the bar is destroyed.
  StatusBar().SetMessageOverlay(nullptr);
  m_pProgressCtrl.reset();
  SetPaneText(0, "");
  ProgressCursor().reset();
}

// The X, Y and Z buttons take three images in a row: 14 gives them 14, 15 and 16.
void CMainFrame::SetAxisButtonImages(int firstImage) {
  if (!toolBar) return;
  const unsigned ids[] = {ID_AXIS_X, ID_AXIS_Y, ID_AXIS_Z};
  for (int i = 0; i < 3; ++i)
    toolBar->SetButtonInfo(toolBar->CommandToIndex(ids[i]), ids[i], firstImage + i);
}

void CMainFrame::ShowAxisButtonImages() {
  if (axisImagesShown) return;
  SetAxisButtonImages(14);
  axisImagesShown = true;
}

void CMainFrame::ShowScreenButtonImages() {
  if (!axisImagesShown) return;
  SetAxisButtonImages(17);
  axisImagesShown = false;
}

void CMainFrame::UpdateStatusPanes(const COGLView* view) {
  if (view == nullptr || PreviewView() != nullptr) return;
  const int pane = StatusBar().CommandToIndex(ID_INDICATOR_MODE);
  // A mode outside the table leaves the pane's last text in place.
  if (const std::string text = ModePaneText(view->toolMode); !text.empty()) SetPaneText(pane, text);
  ShowPlayingFrame(*view);
}

void CMainFrame::ShowPlayingFrame(const COGLView& view) {
  if (m_pProgressCtrl) return;
  const std::string text = PlayingFrameText(view.scene ? view.scene->selected : nullptr);
  // A prompt in the pane stays; the frame shows once it goes.
  const std::string shown = StatusBar().GetPaneText(0);
  // Only the idle message or the text this method put there itself may be replaced; anything else
  // belongs to another writer.
  if (shown != playingShown && shown != GetIdleMessage()) return;
  // Skips a write that would change nothing. When "walk 3/6" moves on to "walk 4/6" the pane is
  // rewritten; when play stops, the text is empty and the idle message comes back.
  if (shown == (text.empty() ? GetIdleMessage() : text)) return;
  playingShown = text;
  SetPaneText(0, text);
}

void CMainFrame::OnPaletteChanged() {
  if (COGLView* view = Hub().ActiveView()) view->OnPaletteChanged();
}

void CMainFrame::SetStatusReadout(const std::string& text) {
  SetPaneText(StatusBar().CommandToIndex(ID_INDICATOR_READOUT), text);
}
