/*
 * Answers the commands that save the scene's picture, export the selected model and attach a part
 * to it. Each handler starts from the document's view and looks up the selection afresh, so an
 * update pass and the command that follows apply the same test. The export and picture commands
 * ask for a file name first, then work under a wait cursor, which is taken down before a message
 * box opens.
 */
#include "app/OGLDoc.h"

#include <QMainWindow>
#include <optional>

#include "app/MainFrame.h"
#include "app/ModelExport.h"
#include "app/PictureWriter.h"
#include "core/CommandIds.h"
#include "platform/FileDialog.h"
#include "platform/MDIFrameWnd.h"
#include "platform/MessageBox.h"
#include "platform/WaitCursor.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"

// The path is ignored and the result is true even without a scene view or a scene.
bool COGLDoc::OnSaveDocument(const std::string&) {
  if (auto* view = dynamic_cast<COGLView*>(GetView()); view && view->scene) view->scene->Save();
  return true;
}

bool COGLDoc::OnCmdMsg(unsigned id, CCmdUI* ui) {
  // Built on the first call and shared by later ones; the handlers are member pointers, so the
  // document is passed to each dispatch.
  static const CCommandMap<COGLDoc> map =
      CCommandMap<COGLDoc>()
          .On(ID_FILE_SAVE_IMAGE, &COGLDoc::OnSaveImage)
          .On(ID_FILE_EXPORT_MODEL, &COGLDoc::OnExportModel, &COGLDoc::OnUpdateExportModel)
          .On(ID_MODEL_ATTACH, &COGLDoc::OnAttachModel, &COGLDoc::OnUpdateAttachModel);
  // Save Image's enabling is the scene window frame's.
  if (ui != nullptr && id == ID_FILE_SAVE_IMAGE) return false;
  return map.Dispatch(this, id, ui);
}

namespace {
// Null for no view, a view of another type, no selection, a selected item that is not a model, or
// a model not loaded; callers need just the one null check.
COGLMD2* SelectedModel(CView* view) {
  auto* sceneView = dynamic_cast<COGLView*>(view);
  auto* model = sceneView ? dynamic_cast<COGLMD2*>(sceneView->SelectedItem()) : nullptr;
  return model != nullptr && model->loaded ? model : nullptr;
}

// A body that can carry parts: one with tags, or a Quake 2 player.
COGLMD2* SelectedBody(CView* view) {
  COGLMD2* model = SelectedModel(view);
  return model != nullptr && model->CanCarryParts() ? model : nullptr;
}
}  // namespace

void COGLDoc::OnUpdateExportModel(CCmdUI* ui) { ui->Enable(SelectedModel(GetView()) != nullptr); }

void COGLDoc::OnUpdateAttachModel(CCmdUI* ui) { ui->Enable(SelectedBody(GetView()) != nullptr); }

void COGLDoc::OnAttachModel() {
  auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainFrame());
  if (SelectedBody(GetView()) != nullptr && frame != nullptr) frame->AttachModelToSelection();
}

void COGLDoc::OnExportModel() {
  COGLMD2* model = SelectedModel(GetView());
  if (model == nullptr) return;
  CMDIFrameWnd* frame = AfxGetMainFrame();
  CFileDialog dialog(false, "glb", model->name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "glTF Binary (*.glb)|*.glb|glTF (*.gltf)|*.gltf||",
                     frame ? frame->Window() : nullptr);
  if (dialog.DoModal() != IDOK) return;
  std::string path = dialog.GetPathName();
  // The exporter refuses other extensions, so "tank" becomes "tank.glb" and "tank.md2" becomes
  // "tank.md2.glb", while "tank.gltf" stays as it is.
  if (!IsModelExportName(path)) path += ".glb";
  // Held in an optional so that it can end before the function does, ahead of the error box.
  std::optional<CWaitCursor> wait(std::in_place);
  const std::string error = ExportModelFile(*model, path, AllAnimations(*model));
  wait.reset();
  if (!error.empty()) AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
}

void COGLDoc::OnSaveImage() {
  auto* view = dynamic_cast<COGLView*>(GetView());
  if (view == nullptr) return;
  CMDIFrameWnd* frame = AfxGetMainFrame();
  CFileDialog dialog(false, "bmp", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Image Files (*.bmp)|*.bmp|PNG Files (*.png)|*.png|All Files (*.*)|*.*||",
                     frame ? frame->Window() : nullptr);
  if (dialog.DoModal() != IDOK) return;
  std::optional<CWaitCursor> wait(std::in_place);
  auto report = [&wait](const std::string& text) {
    wait.reset();
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  };
  if (!view->CaptureImage()) {
    report("The picture of the scene could not be made.");
    return;
  }
  // A reference into the view, not a copy: it must not be used after ReleaseImage.
  const CDIBitmap& picture = view->capturedImage;
  const std::string path = dialog.GetPathName();
  std::string reason;
  // The system's reason names the fault best; the general texts serve where
  // there is none.
  auto failure = [&](const char* fallback) {
    // With the reason "Disk full" the text reads "Disk full.", then on a new line that the picture
    // was not saved as the path.
    return reason.empty() ? std::string(fallback)
                          : reason + ".\nThe picture was not saved as " + path + ".";
  };
  switch (WritePictureFile(path, picture.Width(), picture.Height(), picture.Bits(), &reason)) {
    case PictureWrite::OpenFailed:
      // The picture stays until the next capture.
      report(failure("Invalid filename."));
      return;
    case PictureWrite::WriteFailed:
      report(failure("Failed to save document."));
      return;
    case PictureWrite::Written:
      break;
  }
  wait.reset();
  view->ReleaseImage();
}
