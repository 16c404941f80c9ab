/*
 * Draws the scene into one rectangle of the view, either in perspective with a selectable draw
 * mode or as an orthographic wireframe, and repeats the same projection and camera for picking. A
 * frame sets the GL viewport, the saved attributes, the projection and the camera in that order,
 * then draws the grid and other aids before the scene. Text and background fills use a temporary
 * pixel-sized projection whose begin and end calls must be paired. The owner supplies the drag
 * state, tool and text drawing, and must have made the GL context current.
 */
#include "view/OGLViewport.h"

#include "core/Hub.h"
#include "platform/GL.h"
#include "platform/Profile.h"
#include "scene/OGLScene.h"
#include "view/ViewportHost.h"

namespace {

const float gridGrey = 0.6f;
const float gridCentreGrey = 0.9f;

// The grid's pieces in the plane y = 0, square of half side a with n cells.
void GridOutline(float a) {
  glBegin(GL_LINE_LOOP);
  glVertex3f(-a, 0.0f, -a);
  glVertex3f(a, 0.0f, -a);
  glVertex3f(a, 0.0f, a);
  glVertex3f(-a, 0.0f, a);
  glEnd();
}

void GridCentreAlongZ(float a) {
  glBegin(GL_LINES);
  glVertex3f(0.0f, 0.0f, a);
  glVertex3f(0.0f, 0.0f, -a);
  glEnd();
}

void GridCentreAlongX(float a) {
  glBegin(GL_LINES);
  glVertex3f(a, 0.0f, 0.0f);
  glVertex3f(-a, 0.0f, 0.0f);
  glEnd();
}

// Pairs of lines at +-c for c = s, 2s, ... while i < (n - 1) / 2.
void GridLinesAlongZ(float a, float n) {
  // s is the width of a cell. With a = 5 and n = 10 it is 1, and i runs from 0 to 4 (below 4.5),
  // giving pairs at 1 to 5; the last pair falls on the outline. The centre line is drawn
  // separately.
  const float s = 2.0f * a / n;
  float c = 0.0f;
  glBegin(GL_LINES);
  for (int i = 0; i < (n - 1.0f) / 2.0f; ++i) {
    c += s;
    glVertex3f(c, 0.0f, a);
    glVertex3f(c, 0.0f, -a);
    glVertex3f(-c, 0.0f, a);
    glVertex3f(-c, 0.0f, -a);
  }
  glEnd();
}

void GridLinesAlongX(float a, float n) {
  const float s = 2.0f * a / n;
  float c = 0.0f;
  glBegin(GL_LINES);
  for (int i = 0; i < (n - 1.0f) / 2.0f; ++i) {
    c += s;
    glVertex3f(a, 0.0f, c);
    glVertex3f(-a, 0.0f, c);
    glVertex3f(a, 0.0f, -c);
    glVertex3f(-a, 0.0f, -c);
  }
  glEnd();
}

// Pair with EndGrid. The pushed matrix confines any rotation made for the grid, and the colours
// set between the two calls need lighting off to appear as given.
void BeginGrid() {
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_LINE_SMOOTH);
  glEnable(GL_COLOR_MATERIAL);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
}

// Pops whichever matrix stack is current, so the code in between must stay in modelview mode.
// Restoring the enable flags also ends any line stippling.
void EndGrid() {
  glPopAttrib();
  glPopMatrix();
}

// Vertices are taken in pairs: for each axis first a stem of length 0.125, then the strokes of its
// letter. X is red, Y green and Z blue. The code must stay free of per-frame values, since it is
// compiled into a display list once.
void AxisMarkerLines() {
  glBegin(GL_LINES);
  glColor3f(1.0f, 0.0f, 0.0f);
  glVertex3f(0.0f, 0.0f, 0.0f);
  glVertex3f(0.125f, 0.0f, 0.0f);
  glVertex3f(0.16f, 0.025f, 0.0f);
  glVertex3f(0.13f, -0.025f, 0.0f);
  glVertex3f(0.13f, 0.025f, 0.0f);
  glVertex3f(0.16f, -0.025f, 0.0f);

  glColor3f(0.0f, 1.0f, 0.0f);
  glVertex3f(0.0f, 0.0f, 0.0f);
  glVertex3f(0.0f, 0.125f, 0.0f);
  glVertex3f(-0.02f, 0.18f, 0.0f);
  glVertex3f(0.0f, 0.16f, 0.0f);
  glVertex3f(0.02f, 0.18f, 0.0f);
  glVertex3f(0.0f, 0.16f, 0.0f);
  glVertex3f(0.0f, 0.16f, 0.0f);
  glVertex3f(0.0f, 0.135f, 0.0f);

  glColor3f(0.0f, 0.0f, 1.0f);
  glVertex3f(0.0f, 0.0f, 0.0f);
  glVertex3f(0.0f, 0.0f, 0.125f);
  glVertex3f(-0.02f, 0.0f, 0.14f);
  glVertex3f(0.02f, 0.0f, 0.14f);
  glVertex3f(0.02f, 0.0f, 0.14f);
  glVertex3f(-0.02f, 0.0f, 0.18f);
  glVertex3f(-0.02f, 0.0f, 0.18f);
  glVertex3f(0.02f, 0.0f, 0.18f);
  glEnd();
}

// The GL state behind one draw mode. A zero in depthFunc or cullFace is not a GL value but means
// that depth testing or culling is switched off.
struct DrawModeState {
  int mode;
  GLenum polygonMode, shadeModel;
  bool lighting;
  GLenum depthFunc, cullFace;
};

// Back faces are culled just for the filled modes; points and wireframes show an object's far side
// too. The two fast modes drop lighting and smooth shading.
const DrawModeState drawModes[] = {
    {DRAW_POINTS_FAST, GL_POINT, GL_FLAT, false, 0, 0},
    {DRAW_POINTS, GL_POINT, GL_SMOOTH, true, 0, 0},
    {DRAW_WIREFRAME_FAST, GL_LINE, GL_FLAT, false, GL_LEQUAL, 0},
    {DRAW_WIREFRAME, GL_LINE, GL_SMOOTH, true, GL_LEQUAL, 0},
    {DRAW_FLAT, GL_FILL, GL_FLAT, true, GL_LEQUAL, GL_BACK},
    {DRAW_SHADED, GL_FILL, GL_SMOOTH, true, GL_LEQUAL, GL_BACK},
};

// The labels of the four edges of the orthographic views, by view type.
struct AxisLabels {
  const char *top, *bottom, *left, *right;
};

// Indexed by view type minus VIEW_TOP, so the rows must follow the order of the VIEW_ constants.
const AxisLabels axisLabels[] = {
    {"-Z", "+Z", "-X", "+X"},  // Top
    {"+Y", "-Y", "-X", "+X"},  // Front
    {"+Y", "-Y", "-Z", "+Z"},  // Left
    {"+Y", "-Y", "+Z", "-Z"},  // Right
};

const char* const profileSection = "Settings";

}  // namespace

// Both edges count as inside. In an 800-wide four-part layout the left viewports accept x from 0
// to 399 and the right ones from 402, so 400 and 401 on the separator hit neither.
bool COGLViewport::HitTest(int px, int py) const {
  return x <= px && px <= x + width && y <= py && py <= y + height;
}

// Switches to one unit per pixel with the origin at the viewport's lower left, saving both
// matrices and the enable flags. With the depth test off nothing is written to the depth buffer
// either, so an overlay cannot hide what is drawn later.
void COGLViewport::BeginOverlay() {
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  gluOrtho2D(0.0, width, 0.0, height);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
  glEnable(GL_COLOR_MATERIAL);
}

// Leaves modelview as the current matrix mode, so the camera's matrix is in force again for the
// caller.
void COGLViewport::EndOverlay() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
}

// Uses pixel coordinates and therefore belongs between BeginOverlay and EndOverlay.
void COGLViewport::FillRect(float red, float green, float blue) {
  glColor3f(red, green, blue);
  glBegin(GL_QUADS);
  glVertex2i(0, 0);
  glVertex2i(width, 0);
  glVertex2i(width, height);
  glVertex2i(0, height);
  glEnd();
}

// The caller switches GL to selection mode and reads the hits. px and py are relative to this
// viewport, which is why the pick rectangle starts at 0, 0.
void COGLViewport::Pick(int px, int py, COGLScene* scene) {
  if (!HasArea() || scene == nullptr) return;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  GLint pickViewport[4] = {0, 0, width, height};
  // The pick matrix must come before the projection: it narrows the view volume to 5 x 5 pixels
  // around the mouse, so that just what is drawn there counts as a hit.
  gluPickMatrix(px, py, 5.0, 5.0, pickViewport);
  MultProjection();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  camera->Apply();
  scene->RenderForPick();
}

bool COGLViewport::IsDraggingFast() const { return view->IsDragging() && view->IsMoveFast(); }

// True just while a fast drag changes the selected object itself. Dragging with a camera tool such
// as Pan keeps the object in the picture.
bool COGLViewport::SkipSelected() const {
  const int tool = view->GetToolMode();
  return IsDraggingFast() && (tool == TOOL_MOVE || tool == TOOL_ROTATE || tool == TOOL_SCALE);
}

COGLViewport3D::COGLViewport3D(CViewportHost* owner) : COGLViewport(owner) {
  camera = std::make_unique<COGLCamera3D>();
  SetDrawMode(DRAW_SHADED);
  showGrid = GetProfileInt(profileSection, "Grid", 0) != 0;
  showAxis = GetProfileInt(profileSection, "Axis", 0) != 0;
}

// The list can be freed just with a current context, which ReleaseResources in the view provides.
// The settings are saved in either case.
COGLViewport3D::~COGLViewport3D() {
  WriteProfileInt(profileSection, "Grid", showGrid ? 1 : 0);
  WriteProfileInt(profileSection, "Axis", showAxis ? 1 : 0);
  if (axisList != 0) {
    CActiveViewContext context;
    if (context.IsCurrent()) glDeleteLists(axisList, 1);
  }
}

// Copies the mode's row into the members that Render reads. A mode without a row is still stored
// in drawMode, while the GL state of the earlier mode stays.
void COGLViewport3D::SetDrawMode(int mode) {
  drawMode = mode;
  for (const DrawModeState& state : drawModes) {
    if (state.mode != mode) continue;
    polygonMode = state.polygonMode;
    shadeModel = state.shadeModel;
    lighting = state.lighting;
    depthFunc = state.depthFunc;
    cullFace = state.cullFace;
  }
}

void COGLViewport3D::MultProjection() {
  // The casts avoid integer division: 800 x 600 gives 1.333, not 1. Callers test HasArea first, so
  // height is not zero.
  gluPerspective(fov, static_cast<float>(width) / static_cast<float>(height), zNear, zFar);
}

void COGLViewport3D::Render(COGLScene* scene) {
  if (!visible || !HasArea() || scene == nullptr) return;
  glViewport(x, y, width, height);

  // With one viewport the view has cleared to the background colour already.
  if (scene->backgroundImageLoaded && !IsDraggingFast()) {
    scene->RenderBackgroundImage(width, height);
  } else if (view->GetViewportCount() > 1) {
    // With several viewports the view has cleared the whole window to grey, so this one paints its
    // own background. During a fast drag the same fill stands in for the background image.
    BeginOverlay();
    FillRect(scene->backgroundColor[0], scene->backgroundColor[1], scene->backgroundColor[2]);
    EndOverlay();
  }

  // Saves the enable flags, depth function, culling and polygon mode, so that a wireframe mode
  // here does not turn later fills into outlines. The shade model is not covered; each Render sets
  // its own.
  glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
  if (depthFunc != 0) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(depthFunc);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  if (cullFace != 0) {
    glCullFace(cullFace);
    glEnable(GL_CULL_FACE);
  } else {
    glDisable(GL_CULL_FACE);
  }
  if (lighting) {
    scene->ApplyAmbient();
    const GLfloat localViewer = 0.0f;
    glLightModelfv(GL_LIGHT_MODEL_LOCAL_VIEWER, &localViewer);
    glEnable(GL_AUTO_NORMAL);
    // Scaled objects would otherwise have normals of the wrong length and be lit too brightly or
    // too darkly.
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
  } else {
    glDisable(GL_LIGHTING);
    glDisable(GL_AUTO_NORMAL);
    glDisable(GL_NORMALIZE);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_POINT_SMOOTH);
  }
  glShadeModel(shadeModel);
  glPolygonMode(GL_FRONT_AND_BACK, polygonMode);

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  MultProjection();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  camera->Apply();

  if (showGrid) DrawGrid(gridSize, gridCount);
  if (showAxis) DrawAxisMarker();
  // A fast drag asks for the selection to be drawn even when highlighting is switched off.
  const bool drawSelection = IsDraggingFast() || view->IsHighlightSelected();
  scene->Render(SkipSelected(), static_cast<std::uint32_t>(drawMode), camera->eye, drawSelection);
  glPopAttrib();
}

void COGLViewport3D::DrawGrid(float halfSize, float cellCount) {
  BeginGrid();
  glColor3f(gridGrey, gridGrey, gridGrey);
  GridOutline(halfSize);
  glColor3f(gridCentreGrey, gridCentreGrey, gridCentreGrey);
  GridCentreAlongZ(halfSize);
  glColor3f(gridGrey, gridGrey, gridGrey);
  GridLinesAlongZ(halfSize, cellCount);
  glColor3f(gridCentreGrey, gridCentreGrey, gridCentreGrey);
  GridCentreAlongX(halfSize);
  glColor3f(gridGrey, gridGrey, gridGrey);
  GridLinesAlongX(halfSize, cellCount);
  EndGrid();
}

void COGLViewport3D::DrawAxisMarker() {
  glPushMatrix();
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_NORMALIZE);
  glEnable(GL_COLOR_MATERIAL);

  // A fixed pixel offset at a fixed depth keeps the marker's corner and size
  // whatever the camera and the viewport's size.
  GLdouble modelview[16], projection[16];
  // Read after the camera was applied and before the marker's own translation, since gluUnProject
  // needs the matrices that the translation will build on.
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  const GLint viewport[4] = {x, y, width, height};
  // The same margin serves both directions, so the marker sits equally far from the left and
  // bottom edges: 52 pixels for a width of 800.
  const int margin = static_cast<int>(width * 0.065);
  GLdouble px = 0.0, py = 0.0, pz = 0.0;
  gluUnProject(x + margin, y + margin, 0.95, modelview, projection, viewport, &px, &py, &pz);
  glTranslated(px, py, pz);
  glScalef(3.0f, 3.0f, 3.0f);

  // The list is made on the first draw, when a context is sure to be in use, and compiling also
  // draws it for that frame. If no list name is available, axisList stays 0, the lines are drawn
  // directly and the next frame tries again.
  if (axisList != 0) {
    glCallList(axisList);
  } else if ((axisList = glGenLists(1)) != 0) {
    glNewList(axisList, GL_COMPILE_AND_EXECUTE);
    AxisMarkerLines();
    glEndList();
  } else {
    AxisMarkerLines();
  }
  glPopAttrib();
  glPopMatrix();
}

COGLViewport2D::COGLViewport2D(CViewportHost* owner) : COGLViewport(owner) {
  camera = std::make_unique<COGLCamera2D>();
  showGrid = true;
}

// The shorter side spans 3 units and the longer one grows in proportion, so shapes are not
// stretched. At 400 x 300 the width runs from -2 to 2 and the height from -1.5 to 1.5. The
// negative near value keeps things up to 10 units behind the camera visible.
void COGLViewport2D::MultProjection() {
  const double w = width, h = height;
  if (width <= height)
    glOrtho(-1.5, 1.5, -1.5 * h / w, 1.5 * h / w, -10.0, 100.0);
  else
    glOrtho(-1.5 * w / h, 1.5 * w / h, -1.5, 1.5, -10.0, 100.0);
}

// Uses fixed wireframe state and ignores draw modes.
void COGLViewport2D::Render(COGLScene* scene) {
  if (!visible || !HasArea() || scene == nullptr) return;
  glViewport(x, y, width, height);
  glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_POLYGON_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_LIGHTING);
  glDisable(GL_AUTO_NORMAL);
  glDisable(GL_NORMALIZE);
  glDisable(GL_LINE_SMOOTH);
  glShadeModel(GL_FLAT);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  MultProjection();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  camera->Apply();

  // The grid switch also governs the view's name and axis labels. EndOverlay brings back the
  // camera's matrices that the scene needs next.
  if (showGrid) {
    DrawGrid(gridSize, gridCount);
    BeginOverlay();
    DrawViewName();
    DrawAxisLabels();
    EndOverlay();
  }
  scene->RenderWireframe(SkipSelected());
  glPopAttrib();
}

void COGLViewport2D::DrawGrid(float halfSize, float cellCount) {
  BeginGrid();
  // Turn the grid's plane to face the camera.
  switch (camera->viewType) {
    case VIEW_FRONT:
      glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
      break;
    case VIEW_LEFT:
      glRotatef(-90.0f, 0.0f, 0.0f, 1.0f);
      break;
    case VIEW_RIGHT:
      glRotatef(90.0f, 0.0f, 0.0f, 1.0f);
      break;
    default:
      break;
  }
  glColor3f(gridGrey, gridGrey, gridGrey);
  GridOutline(halfSize);
  GridCentreAlongZ(halfSize);
  glEnable(GL_LINE_STIPPLE);
  // The pattern alternates four pixels off and four on, setting the cell lines apart from the
  // solid outline and centre lines.
  glLineStipple(1, 0xF0F0);
  GridLinesAlongZ(halfSize, cellCount);
  glDisable(GL_LINE_STIPPLE);
  GridCentreAlongX(halfSize);
  // Stippling is left on here; EndGrid restores the flag.
  glEnable(GL_LINE_STIPPLE);
  GridLinesAlongX(halfSize, cellCount);
  EndGrid();
}

void COGLViewport2D::DrawViewName() {
  glColor3f(0.0f, 0.0f, 0.0f);
  view->DrawString(camera->GetName(), 2, 3);
}

// Runs inside the overlay, in pixels from the lower left. A view type outside the table draws no
// labels.
void COGLViewport2D::DrawAxisLabels() {
  glColor3f(0.0f, 0.0f, 0.0f);
  const int type = camera->viewType;
  if (type < VIEW_TOP || type > VIEW_RIGHT) return;
  const AxisLabels& labels = axisLabels[type - VIEW_TOP];

  CSize size = view->MeasureString(labels.top);
  // Centres the text: a label 16 pixels wide in a viewport of 400 starts at 192.
  view->DrawString(labels.top, (width - size.cx) / 2, height - size.cy + 5);
  size = view->MeasureString(labels.bottom);
  view->DrawString(labels.bottom, (width - size.cx) / 2, 2);
  size = view->MeasureString(labels.left);
  view->DrawString(labels.left, 2, height / 2 - size.cy / 4);
  size = view->MeasureString(labels.right);
  // The start point must lie inside the viewport, because GL drops bitmap text whose raster
  // position is clipped.
  view->DrawString(labels.right, width - size.cx + 1, height / 2 - size.cy / 4);
}
