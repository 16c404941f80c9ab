// The rendering side of the view: context, layout, frames, idle steps.
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "assets/OGLPalette.h"
#include "core/FrameTimer.h"
#include "core/GLDiagnostics.h"
#include "core/Hub.h"
#include "platform/Framebuffer.h"
#include "platform/GL.h"
#include "platform/GLContext.h"
#include "platform/HeadlessGLContext.h"
#include "platform/PrintPreviewState.h"
#include "platform/Profile.h"
#include "scene/OGLLight.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {
constexpr unsigned int kFontListBase = 1000;

// Qt gives each component as 0 to 255 and the factor is 1/255, so 255 becomes about 1.0 and 128
// about 0.502, the range glColor3fv expects.
void ToFloats(const QColor& colour, float rgb[3]) {
  rgb[0] = static_cast<float>(colour.red()) * 0.003921569f;
  rgb[1] = static_cast<float>(colour.green()) * 0.003921569f;
  rgb[2] = static_cast<float>(colour.blue()) * 0.003921569f;
}
}  // namespace

// No render context exists yet; OnCreate or OnCreateHeadless makes it later. The three settings
// read here are written back by the destructor.
COGLView::COGLView() {
  ResetTools();
  // Slot 0 is the perspective viewport and slots 1 to 3 are the flat ones. OnSize and ResetCameras
  // address them by these indexes, and ReleaseResources deletes them.
  viewports[0] = new COGLViewport3D(this);
  for (int i = 1; i < 4; ++i) viewports[i] = new COGLViewport2D(this);
  ReadSeparatorColours();
  forceSoftwareRendering = GetProfileInt("Settings", "ForceSWRender", 0) != 0;
  showFrameTime = GetProfileInt("Settings", "ShowFrameTime", 0) != 0;
  assembleHeads = GetProfileInt("Settings", "AssembleHeads", 1) != 0;
}

void COGLView::ReadSeparatorColours() {
  // The desktop's 3D colours; without a desktop palette Qt's defaults serve.
  const QPalette desktop = QGuiApplication::palette();
  ToFloats(desktop.color(QPalette::Button), separatorFace);
  ToFloats(desktop.color(QPalette::Dark), separatorShadow);
  ToFloats(desktop.color(QPalette::Light), separatorHighlight);
}

// DrawSeparators reads the stored colours on each frame, so reading them again and asking for a
// repaint is enough.
void COGLView::OnPaletteChanged() {
  ReadSeparatorColours();
  Invalidate();
}

// Resources go first, while the context they belong to still exists. The surface is then detached,
// because a container that has a parent lives on after the view.
COGLView::~COGLView() {
  ReleaseResources();
  if (surface) surface->SetClient(nullptr);
  // A window that never reached a frame has no other owner.
  if (container && container->parent() == nullptr) delete container.data();
  WriteProfileInt("Settings", "ForceSWRender", forceSoftwareRendering ? 1 : 0);
  WriteProfileInt("Settings", "ShowFrameTime", showFrameTime ? 1 : 0);
  WriteProfileInt("Settings", "AssembleHeads", assembleHeads ? 1 : 0);
}

// Null when there is no context or it is of another kind; OnDraw uses this to tell that there is
// no window to paint.
CGLContext* COGLView::WindowContext() const {
  return dynamic_cast<CGLContext*>(renderContext.get());
}

bool COGLView::OnCreate() {
  // Software rendering is chosen before the first context of the process.
  if (forceSoftwareRendering) qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
  auto context = std::make_unique<CGLContext>();
  // The context is moved into the view only after Create has succeeded, so a failure leaves
  // renderContext as it was and no window is made.
  if (!context->Create()) return false;
  renderContext = std::move(context);
  surface = new CGLSurfaceWindow(this);
  container = surface->CreateContainer();
  container->setMinimumSize(16, 16);
  container->setFocusPolicy(Qt::StrongFocus);
  palette = std::make_unique<COGLPalette>();
  // A true-colour format needs no palette; BuildPalette then builds none.
  palette->BuildPalette(PixelFormatDescription{});
  return CreateFontLists();
}

// No surface or container is made here, so Widget returns null and Invalidate does nothing. Frames
// are drawn through RenderToImage instead.
bool COGLView::OnCreateHeadless() {
  auto context = std::make_unique<CHeadlessGLContext>();
  if (!context->Create()) return false;
  renderContext = std::move(context);
  palette = std::make_unique<COGLPalette>();
  return CreateFontLists();
}

// Display lists belong to a context, so one must be current while they are made. A list's name is
// the base plus the character code: 'A' (65) is list 1065, and the empty list for code 255 is
// 1255.
bool COGLView::CreateFontLists() {
  if (!MakeCurrent()) return false;
  fontLists = std::make_unique<CBitmapFontLists>("Arial", 10, 0, 255, kFontListBase);
  const bool built = fontLists->Reserve();
  // Code 255 has no glyph list; an empty one keeps later lists from taking
  // its name, so that the code draws nothing.
  glNewList(kFontListBase + 255, GL_COMPILE);
  glEndList();
  ReleaseCurrent();
  return built;
}

// False before a context exists. A successful call is paired with ReleaseCurrent, and CurrentCount
// reports how deeply such pairs are nested.
bool COGLView::MakeCurrent() { return renderContext && renderContext->MakeCurrent(); }

void COGLView::ReleaseCurrent() {
  if (renderContext) renderContext->ReleaseCurrent();
}

int COGLView::CurrentCount() const { return renderContext ? renderContext->Nesting() : 0; }

QWidget* COGLView::Widget() { return container.data(); }

void COGLView::Invalidate() {
  if (surface) surface->Invalidate();
}

void COGLView::OnSurfaceResize(int width, int height) {
  // Qt sizes are in logical units, while the layout is in device pixels: 800 by 600 at a ratio of
  // 1.5 becomes 1200 by 900.
  const qreal ratio = surface ? surface->devicePixelRatio() : 1.0;
  OnSize(static_cast<int>(width * ratio), static_cast<int>(height * ratio));
  Invalidate();
}

void COGLView::OnSize(int w, int h) {
  if (w <= 0 || h <= 0) return;  // a minimised window keeps the last layout
  clientWidth = w;
  clientHeight = h;
  halfWidth = w / 2;
  halfHeight = h / 2;
  const int hw = halfWidth, hh = halfHeight;
  if (viewportCount == 4) {
    struct Rect {
      int x, y, width, height;
    };
    // With a client area of 800 by 600, hw is 400 and hh is 300. The left viewports cover columns
    // 0 to 398 and the right ones start at 402, so columns 399 to 401 stay free for the vertical
    // lines of DrawSeparators. Rows 298 to 300 stay free in the same way. A change to these
    // offsets has to be matched there.
    const Rect layout[4] = {
        {hw + 2, hh + 1, w - (hw + 2), h - (hh + 1)},
        {0, hh + 1, hw - 1, h - (hh + 1)},
        {0, 0, hw - 1, hh - 2},
        {hw + 2, 0, w - (hw + 2), hh - 2},
    };
    for (int i = 0; i < 4; ++i) {
      viewports[i]->x = layout[i].x;
      viewports[i]->y = layout[i].y;
      viewports[i]->width = layout[i].width;
      viewports[i]->height = layout[i].height;
    }
  } else {
    // Only the active viewport is resized to fill the window; the others keep their old rectangles
    // until a layout of four runs again.
    COGLViewport* active = viewports[activeViewport];
    active->x = 0;
    active->y = 0;
    active->width = w;
    active->height = h;
  }
}

// Repeats the layout without a resize event. With no surface to ask, the last accepted size is
// used again.
void COGLView::UpdateLayout() {
  if (surface) {
    const qreal ratio = surface->devicePixelRatio();
    OnSize(static_cast<int>(surface->width() * ratio), static_cast<int>(surface->height() * ratio));
  } else {
    OnSize(clientWidth, clientHeight);
  }
  Invalidate();
}

void COGLView::OnSurfacePaint() { OnDraw(); }

// Drawing, swapping and the error check all lie between BeginPaint and EndPaint. The hub hears of
// the frame only after EndPaint, and the measured time includes the swap and that notification.
void COGLView::OnDraw() {
  CGLContext* context = WindowContext();
  if (context == nullptr || scene == nullptr) return;
  CFrameTimer timer;
  if (showFrameTime) timer.StartGL(false);
  if (!context->BeginPaint(surface)) return;
  DrawFrame();
  context->SwapBuffers();
  CheckGLErrors("After OnDraw");
  context->EndPaint();
  Hub().FrameDrawn(this);
  if (showFrameTime) {
    timer.StopGL();
    timer.Report(CFrameTimer::ToCaption);
  }
}

// Needs a current context and a layout from OnSize; OnDraw and RenderToImage both supply these.
void COGLView::DrawFrame() {
  COGLViewport* active = viewports[activeViewport];
  // The scene's own background appears only when a single perspective viewport fills the window;
  // flat views and the layout of four get grey.
  if (viewportCount == 1 && !active->IsOrtho() && scene)
    glClearColor(scene->backgroundColor[0], scene->backgroundColor[1], scene->backgroundColor[2],
                 1.0f);
  else
    glClearColor(0.75f, 0.75f, 0.75f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (scene == nullptr) return;
  if (viewportCount == 1) {
    active->Render(scene);
  } else {
    // The separators come last because DrawSeparators replaces the GL viewport and both matrices
    // with its own for the whole client area.
    for (COGLViewport* viewport : viewports) viewport->Render(scene);
    DrawSeparators();
  }
}

void COGLView::DrawSeparators() {
  const int w = clientWidth, h = clientHeight, hw = halfWidth, hh = halfHeight;
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One unit is one pixel, with the origin at the bottom left, so the vertices below are plain
  // pixel coordinates.
  gluOrtho2D(0, w, 0, h);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Lines on whole coordinates lie between two pixel columns; moving them to
  // the pixel centres makes each one fill the column of its coordinate.
  glTranslatef(0.5f, 0.5f, 0.0f);
  glPushAttrib(0x0B77);
  glDisable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  glDisable(GL_LINE_SMOOTH);
  glShadeModel(GL_SMOOTH);
  glBegin(GL_LINES);
  glColor3fv(separatorFace);
  glVertex2i(0, hh);
  glVertex2i(w, hh);
  glVertex2i(hw, 0);
  glVertex2i(hw, h);
  // Each shadow line is in two pieces that leave out the middle row or column, so it does not
  // paint over the face-coloured cross.
  glColor3fv(separatorShadow);
  glVertex2i(0, hh - 1);
  glVertex2i(hw - 1, hh - 1);
  glVertex2i(hw + 1, hh - 1);
  glVertex2i(w, hh - 1);
  glVertex2i(hw + 1, 0);
  glVertex2i(hw + 1, hh - 1);
  glVertex2i(hw + 1, hh + 1);
  glVertex2i(hw + 1, h);
  glColor3fv(separatorHighlight);
  glVertex2i(0, hh + 1);
  glVertex2i(hw - 1, hh + 1);
  glVertex2i(hw + 1, hh + 1);
  glVertex2i(w, hh + 1);
  glVertex2i(hw - 1, 0);
  glVertex2i(hw - 1, hh - 1);
  glVertex2i(hw - 1, hh);
  glVertex2i(hw - 1, h);
  glEnd();
  glPopAttrib();
}

// Draws through the same DrawFrame as the window, but into an off-screen target. On failure it
// returns false and leaves bits untouched.
bool COGLView::RenderToImage(int width, int height, std::vector<std::uint8_t>& bits) {
  if (width <= 0 || height <= 0 || !MakeCurrent()) return false;
  bool drawn = false;
  {
    // The inner block ends the target's life before ReleaseCurrent, so its GL objects are freed
    // while the context is still current.
    const CFramebuffer target(width, height);
    if (target.IsComplete()) {
      const int savedWidth = clientWidth, savedHeight = clientHeight;
      // The viewports are laid out for the image, then put back to the window's size. If there was
      // no earlier size, the image's layout stays.
      OnSize(width, height);
      DrawFrame();
      bits = target.ReadBGR();
      if (savedWidth > 0 && savedHeight > 0) OnSize(savedWidth, savedHeight);
      drawn = true;
    }
  }
  CheckGLErrors("After Render To Image");
  ReleaseCurrent();
  return drawn;
}

// The selection is cleared after the new scene exists, since selectedItem may still hold an
// address from the deleted one. SetSelection also refreshes the properties window.
void COGLView::OnInitialUpdate() {
  delete scene;
  scene = nullptr;
  CreateScene();
  SetSelection(nullptr);
  Hub().UpdateSceneSelector(this);
  ResetCameras();
  UpdateLayout();
}

void COGLView::CreateScene() {
  MakeCurrent();
  scene = new COGLScene();
  // The view starts listening before the first light is added.
  ListenTo(scene);
  auto* light = new COGLPointLight(0.0f, 1.0f, 3.0f);
  light->name = "Default";
  scene->AddLight(light);
  Hub().SetMainWindowCaption("Lumivex");
  Hub().SetSceneWindowCaption("Scene");
  ReleaseCurrent();
}

void COGLView::ResetCameras() {
  MakeCurrent();
  // The kind of viewport in slot 0 decides its reset: a perspective one gets its camera, field of
  // view and clip planes back, another kind a view from the right. All four viewports must exist,
  // so this cannot run after ReleaseResources.
  if (auto* perspective = dynamic_cast<COGLViewport3D*>(viewports[0])) {
    perspective->Camera().SetPerspective();
    perspective->fov = 45.0f;
    // Framing may have widened the clip planes.
    perspective->zNear = 0.5f;
    perspective->zFar = 32.0f;
  } else {
    viewports[0]->camera->SetRight();
  }
  viewports[1]->camera->SetFront();
  viewports[2]->camera->SetTop();
  viewports[3]->camera->SetLeft();
  ReleaseCurrent();
}

// Asks for a repaint, and returns true, only when AnimateObjects reports work done; a still scene
// costs no frames.
bool COGLView::DoIdleWork() {
  if (!scene || !scene->AnimateObjects()) return false;
  Invalidate();
  return true;
}

void COGLView::ReleaseResources() {
  // Objects free their textures and lights reset GL state as they go, so the
  // context is current while the scene is deleted.
  const bool current = MakeCurrent();
  // The pointers are cleared as they are deleted, so a repeated call finds nothing left to delete.
  for (COGLViewport*& viewport : viewports) {
    delete viewport;
    viewport = nullptr;
  }
  delete scene;
  scene = nullptr;
  selectedItem = nullptr;
  fontLists.reset();
  if (!current) return;
  glDeleteLists(0, 999);
  CheckGLError("delete lists");
  ReleaseCurrent();
  renderContext.reset();
}

// Needs a current context. Each byte of the text is added to the list base to pick its list, and
// the current matrices transform x and y.
void COGLView::DrawString(const std::string& text, int x, int y) {
  if (fontLists) fontLists->Prepare(text);
  glListBase(kFontListBase);
  glRasterPos2i(x, y);
  glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
}

CSize COGLView::MeasureString(const std::string& text) { return MeasureDefaultFontString(text); }
