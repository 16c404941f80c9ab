// The view's picture export: capturing the scene as the saved and printed
// picture, printing it and previewing the print.
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "core/CommandIds.h"
#include "core/Hub.h"
#include "platform/DIBitmapImage.h"
#include "platform/MDIFrameWnd.h"
#include "platform/MessageBox.h"
#include "platform/PreviewView.h"
#include "platform/PrintInfo.h"
#include "platform/PrintPreviewState.h"
#include "scene/OGLLight.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {
// Adding half the denominator rounds to the nearest whole number for positive values: MulDiv(5, 1,
// 2) is (5 + 1) / 2 = 3. A zero denominator gives 0 instead of a division fault.
int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return 0;
  // Widened before multiplying, since a pixel count times a printer resolution can exceed an int.
  const long long product = static_cast<long long>(number) * numerator;
  return static_cast<int>((product + denominator / 2) / denominator);
}

constexpr const char* kCaptureFailed = "The picture of the scene could not be made.";
}  // namespace

// OnCmdMsg asks this group last, so false for an update query leaves that query unhandled by the
// view.
bool COGLView::OnExportCmdMsg(unsigned id, CCmdUI* ui) {
  // Their enabling is the scene window frame's.
  if (ui != nullptr) return false;
  static const CCommandMap<COGLView> map =
      CCommandMap<COGLView>()
          .On(ID_FILE_PRINT, &COGLView::OnFilePrint)
          .On(ID_FILE_PRINT_PREVIEW, &COGLView::OnFilePrintPreview);
  return map.Dispatch(this, id, ui);
}

// On true capturedImage holds the picture; on false it is empty. Once the hiding below has begun
// there is no early return, so a failed capture also reaches the code that puts everything back.
bool COGLView::CaptureImage() {
  ReleaseImage();
  if (scene == nullptr) return false;
  // Everything that is not part of the picture goes for the capture.
  CHub& hub = Hub();
  // Each flag records what was showing, so only those windows are shown again afterwards.
  const bool properties = hub.IsPropertiesWindowVisible();
  if (properties) hub.HidePropertiesWindow();
  const bool selector = hub.IsSceneSelectorVisible();
  if (selector) hub.HideSceneSelector();
  const bool picker = hub.IsColorPickerVisible();
  if (picker) hub.HideColorPicker();
  const bool fourViewports = viewportCount > 1;
  // Sent as a command with no ui, so OnOneViewport runs in full: it makes the active viewport
  // visible and updates the layout before the picture is drawn.
  if (fourViewports) OnCmdMsg(ID_VIEW_ONE_VIEWPORT, nullptr);
  COGLViewport* active = viewports[activeViewport];
  const bool grid = active->showGrid;
  active->showGrid = false;
  auto* perspective = dynamic_cast<COGLViewport3D*>(active);
  const bool axis = perspective != nullptr && perspective->showAxis;
  if (perspective) perspective->showAxis = false;
  // Only the scene's pointer is cleared. The view's selectedItem is kept, and the selection is
  // restored from it below.
  scene->selected = nullptr;
  const std::uint32_t markers = scene->HideLightMarkers();

  // Drawn off screen at the window's size, so parts of the window that are
  // covered or off the screen come out as complete as the rest.
  const int width = clientWidth, height = clientHeight;
  std::vector<std::uint8_t> bits;
  // The checks stop at the first failure, so the size is tested before anything is rendered or
  // allocated. The last one requires exactly Stride() times height bytes, which the copy below
  // relies on to stay within the image.
  bool created = CDIBitmap::IsSizeAllowed(width, height) && RenderToImage(width, height, bits) &&
                 capturedImage.Create(width, height) &&
                 bits.size() == static_cast<std::size_t>(capturedImage.Stride()) * height;
  if (created)
    std::copy(bits.begin(), bits.end(), capturedImage.Bits());
  else
    capturedImage.Clear();

  if (properties) hub.ShowPropertiesWindow();
  if (selector) hub.ReshowSceneSelector();
  if (picker) hub.ShowColorPicker();
  if (fourViewports) OnCmdMsg(ID_VIEW_FOUR_VIEWPORTS, nullptr);
  active->showGrid = grid;
  if (axis && perspective) perspective->showAxis = true;
  scene->RestoreLightMarkers(markers);
  // Objects and lights go back through different scene calls. With nothing selected neither cast
  // succeeds and scene->selected stays null.
  if (auto* object = dynamic_cast<COGLObject*>(selectedItem))
    scene->SetSelected(object);
  else if (auto* light = dynamic_cast<COGLLight*>(selectedItem))
    scene->SelectLight(light);
  Invalidate();
  return created;
}

void COGLView::ReleaseImage() { capturedImage.Clear(); }

void COGLView::DrawCapturedImage(QPainter* dc) {
  if (dc == nullptr || dc->device() == nullptr || capturedImage.IsEmpty()) return;
  const int width = capturedImage.Width(), height = capturedImage.Height();
  // The picture has the window's device pixels; printed, it keeps the size it
  // had on the screen.
  const QScreen* screen = container ? container->screen() : QGuiApplication::primaryScreen();
  const double ratio = surface ? surface->devicePixelRatio() : 1.0;
  // Logical dots per inch times the device pixel ratio gives the density of the captured pixels:
  // 96 at a ratio of 1.5 is 144. Without a screen 96 is assumed.
  const int screenX = screen ? static_cast<int>(screen->logicalDotsPerInchX() * ratio + 0.5) : 96;
  const int screenY = screen ? static_cast<int>(screen->logicalDotsPerInchY() * ratio + 0.5) : 96;
  const QPaintDevice* printer = dc->device();
  // Converts captured pixels to printer dots. At 144 per inch a picture 1440 pixels wide measures
  // 10 inches, which is 6000 dots on a 600 dpi printer.
  const int printedWidth = MulDiv(width, printer->logicalDpiX(), screenX);
  const int printedHeight = MulDiv(height, printer->logicalDpiY(), screenY);
  dc->setRenderHint(QPainter::SmoothPixmapTransform, false);
  dc->drawImage(QRect(0, 0, printedWidth, printedHeight),
                DIBitsToImage(width, height, capturedImage.Bits()));
}

void COGLView::OnFilePrint() {
  // The picture is taken before printing starts; OnPrint only draws the stored copy.
  if (!CaptureImage()) {
    AfxMessageBox(kCaptureFailed, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CView::OnFilePrint();
}

bool COGLView::OnPreparePrinting(CPrintInfo* info) {
  // OnPrint draws the same single picture whatever the page, so the dialog offers no page range.
  info->dialogFlags |= PD_NOPAGENUMS;
  if (!DoPreparePrinting(info)) return false;
  if (!info->SupportsBitmaps()) {
    AfxMessageBox("The selected printer does not support bitmaps.");
    return false;
  }
  return true;
}

void COGLView::OnPrint(QPainter* dc, CPrintInfo* info) {
  (void)info;
  DrawCapturedImage(dc);
}

void COGLView::OnEndPrinting(QPainter* dc, CPrintInfo* info) {
  (void)dc;
  (void)info;
  // The picture lasts for one print job. The next print or preview captures a new one.
  ReleaseImage();
}

void COGLView::OnFilePrintPreview() {
  CMDIFrameWnd* frame = AfxGetMainFrame();
  // An existing previewState means that a preview is already running, and a second request is
  // ignored.
  if (frame == nullptr || previewState) return;
  // Done before the frame enters preview mode, so a failure can return with nothing to undo.
  if (!CaptureImage()) {
    AfxMessageBox(kCaptureFailed, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  previewState = std::make_unique<CPrintPreviewState>();
  frame->SetPreviewMode(true, previewState.get());
  CView::OnFilePrintPreview();
  // A preview that did not start must not leave the frame without its bars.
  if (frame->PreviewView() == nullptr) {
    frame->SetPreviewMode(false, previewState.get());
    previewState.reset();
    // The picture was captured for this preview only, so it goes too.
    ReleaseImage();
  }
}

void COGLView::OnEndPrintPreview(CPrintInfo* info, CPreviewView* preview) {
  CView::OnEndPrintPreview(info, preview);
  // The frame is given the same state object it received on entry, so the state may be released
  // only after this call.
  if (CMDIFrameWnd* frame = AfxGetMainFrame(); frame && previewState)
    frame->SetPreviewMode(false, previewState.get());
  previewState.reset();
}
