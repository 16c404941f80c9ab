/*
 * Passes requests from code that knows only the hub interface on to the scene view, the main frame
 * and the recent-file list. The constructor takes all three as plain pointers, and each is tested
 * before use, so a run without a window goes through the same calls: actions then do nothing and
 * questions answer false or null. Calls that carry a target act on that view, the others on the
 * hub's own. Drawn frames also drive the end of the start-up, once StartFilesOpened has set its
 * flag.
 */
#include "app/AppHub.h"

#include <QMainWindow>
#include <QPoint>

#include "app/MainFrame.h"
#include "app/MenuBar.h"
#include "app/OptionsDlg.h"
#include "app/StartupClock.h"
#include "app/res/Menus.h"
#include "platform/CommandRouter.h"
#include "platform/MessageBox.h"
#include "platform/ProgressCtrl.h"
#include "platform/RecentFileList.h"
#include "platform/WinApp.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "ui/LightTypeDlg.h"
#include "ui/ObjectTypeDlg.h"
#include "view/OGLView.h"

CAppHub::CAppHub(COGLView* view, CMainFrame* frame, CRecentFileList* recentFiles)
    : view(view), frame(frame), recentFiles(recentFiles) {}

// False means either that there is no view or that its context could not be made current, so a
// caller must test it before making GL calls.
bool CAppHub::MakeActiveViewCurrent() { return view && view->MakeCurrent(); }

void CAppHub::ReleaseActiveViewCurrent() {
  if (view) view->ReleaseCurrent();
}

void CAppHub::ApplyActiveTextureQuality(COGLTexture2D* texture) {
  if (view && view->scene) view->scene->ApplyTextureQuality(texture);
}

void CAppHub::InvalidateView(COGLView* target) {
  if (target) target->Invalidate();
}

// Frames drawn while the start files still open show a scene not complete;
// writing the settings waits until the first complete one is on the screen.
// A frame also changes what the read-out shows (an orthographic camera's zoom
// is the one its last frame applied), and a paint is no input that wakes the
// idle pass which writes it.
void CAppHub::FrameDrawn(COGLView*) {
  // This comes before the start-up test, so frames drawn while files are still opening refresh the
  // read-out too.
  if (CWinApp* app = CWinApp::Instance()) app->RequestIdle();
  if (!startFilesOpened) return;
  // Nothing sets the flag back, so this call and the next one run again on every later frame, not
  // just on the first complete one.
  ReportFirstFrame();
  if (recentFiles) recentFiles->ReleaseWrites();
}

void CAppHub::BeginProgress(int steps, const std::string& text) {
  if (frame) frame->BeginProgress(steps, text);
}

void CAppHub::StepProgress() {
  // The frame may exist without a progress control; a step is then dropped.
  if (frame && frame->m_pProgressCtrl) frame->m_pProgressCtrl->StepIt();
}

void CAppHub::EndProgress() {
  if (frame) frame->EndProgress();
}

void CAppHub::SetMainWindowCaption(const std::string& caption) {
  if (frame) frame->SetWindowText(caption);
}

void CAppHub::AddToRecentFileList(const std::string& path) {
  if (recentFiles) recentFiles->Add(path);
}

void CAppHub::TrackViewportMenu(unsigned menuId, int screenX, int screenY) {
  const CMenuEntry* menu = ContextMenu(menuId);
  // An id without a menu shows nothing. The position is in screen coordinates, and the chosen
  // entry is routed through the frame's commands.
  if (frame == nullptr || menu == nullptr) return;
  TrackPopupMenu(*menu, QPoint(screenX, screenY), frame->Commands(), frame->Window());
}

void CAppHub::RunOptionsDialog(COGLView* target) {
  if (target == nullptr) return;
  COptionsDlg dialog(target);
  dialog.DoModal();
}

// Null stands for both a missing view and a dialog not closed with OK. Otherwise release() gives
// up the dialog's ownership before the dialog is destroyed, so the caller must take charge of the
// returned light.
COGLLight* CAppHub::RunLightTypeDialog(COGLView* target) {
  if (target == nullptr) return nullptr;
  CLightTypeDlg dialog(target->Widget());
  if (dialog.DoModal() != IDOK) return nullptr;
  return dialog.TakeResult().release();
}

// Ownership passes to the caller in the same way as for a light.
COGLObject* CAppHub::RunObjectTypeDialog(COGLView* target) {
  if (target == nullptr) return nullptr;
  CObjectTypeDlg dialog(target->Widget());
  if (dialog.DoModal() != IDOK) return nullptr;
  return dialog.TakeResult().release();
}

void CAppHub::ShowStatusMessage(const std::string& text) {
  if (frame) frame->SetPaneText(0, text);
}

void CAppHub::SetStatusReadout(const std::string& text) {
  if (frame) frame->SetStatusReadout(text);
}

void CAppHub::ShowAxisButtonImages() {
  if (frame) frame->ShowAxisButtonImages();
}

void CAppHub::ShowScreenButtonImages() {
  if (frame) frame->ShowScreenButtonImages();
}

void CAppHub::ShowPropertiesWindow() {
  if (frame) frame->ShowPropertiesWindow();
}

void CAppHub::HidePropertiesWindow() {
  if (frame) frame->HidePropertiesWindow();
}

bool CAppHub::IsPropertiesWindowVisible() { return frame && frame->IsPropertiesWindowVisible(); }

void CAppHub::UpdatePropertiesWindow(COGLView* target) {
  if (frame) frame->UpdatePropertiesWindow(target);
}

void CAppHub::UpdateAnimationButtons() {
  if (frame) frame->UpdateAnimationButtons();
}

void CAppHub::ToggleSceneSelector() {
  if (frame) frame->ToggleSceneSelector();
}

void CAppHub::HideSceneSelector() {
  if (frame) frame->HideSceneSelector();
}

void CAppHub::ReshowSceneSelector() {
  if (frame) frame->ReshowSceneSelector();
}

void CAppHub::UpdateSceneSelector(COGLView* target) {
  if (frame) frame->UpdateSceneSelector(target);
}

bool CAppHub::IsSceneSelectorVisible() { return frame && frame->IsSceneSelectorVisible(); }

void CAppHub::ShowPakTree() {
  if (frame) frame->ShowPakTree();
}

void CAppHub::ShowColorPicker() {
  if (frame) frame->ShowColorPicker();
}

void CAppHub::HideColorPicker() {
  if (frame) frame->HideColorPicker();
}

bool CAppHub::IsColorPickerVisible() { return frame && frame->IsColorPickerVisible(); }

// The hub carries the button untyped: the layers below know no colour buttons.
void CAppHub::SetColorPickerTarget(COGLView* target, const std::string& caption, void* button) {
  // The cast back is valid only if the pointer was a CColorButton* when it became void*. One
  // converted from a base class pointer could hold a different address.
  if (frame) frame->SetColorPickerTarget(target, caption, static_cast<CColorButton*>(button));
}
