#include "scene/OGLText.h"

#include <algorithm>
#include <array>

#include "assets/OGLTexture2D.h"
#include "core/Hub.h"
#include "platform/FontEnum.h"
#include "platform/GL.h"
#include "platform/MessageBox.h"

namespace {
// List offsets 0..31: with glListBase one glCallLists draws the whole line.
const GLubyte* ListOffsets() {
  // Offsets count positions in the text, not character codes: with base 40, "Hi" calls lists 40
  // and 41, and a repeated letter has a list for each place it stands.
  static const auto table = [] {
    std::array<GLubyte, COGLText::kMaxLength> offsets{};
    for (int i = 0; i < COGLText::kMaxLength; ++i) offsets[i] = static_cast<GLubyte>(i);
    return offsets;
  }();
  return table.data();
}

const GLfloat kPlaneS[4] = {1.0f, 0.0f, 0.0f, 0.0f};
const GLfloat kPlaneT[4] = {0.0f, 1.0f, 0.0f, 0.0f};
}  // namespace

COGLText::COGLText(const std::string& newText, const std::string& faceName, float depth) {
  SetText(newText);
  if (!FindFont(faceName)) FallBackToArial();
  name = "Text";
  extents[2] = depth;
  extrusion = depth;
  BuildLists();
  Recentre();
}

COGLText::~COGLText() { DeleteLists(); }

void COGLText::SetText(const std::string& newText) {
  text = newText;
  length = static_cast<int>(text.size());
  if (length > kMaxLength) {
    AfxMessageBox("Text too long, truncating.");
    text.resize(kMaxLength);
    length = kMaxLength;
  }
  if (length == 0) {
    // One blank; filled rather than copied from a literal, which GCC 12 at
    // -O3 misreads as an overlapping copy (a false -Wrestrict).
    text.assign(1, ' ');
    length = 1;
  }
}

bool COGLText::FindFont(const std::string& faceName) {
  for (const FontFamily& family : EnumFontFamilies()) {
    if ((family.fontType & TRUETYPE_FONTTYPE) && family.logFont.lfFaceName == faceName) {
      font = family.logFont;
      return true;
    }
  }
  return false;
}

bool COGLText::SetFont(const LOGFONT& chosen) {
  if (FindFont(chosen.lfFaceName)) {
    // FindFont has just stored the enumerated record; the chosen one replaces it so that its other
    // settings, such as italic, survive.
    font = chosen;
    return true;
  }
  FallBackToArial();
  return false;
}

void COGLText::FallBackToArial() {
  if (FindFont("Arial")) return;
  // Where Arial itself is missing, the family the font service draws in its
  // place (fontconfig: Liberation Sans) is the font, under its own name, so
  // the Text page shows the font the letters are drawn in.
  LOGFONT arial{};
  arial.lfFaceName = "Arial";
  if (FindFont(COutlineFont(arial).FamilyName())) return;
  font = arial;
}

// Overwrites the list numbers without freeing them, so DeleteLists has to run first when lists
// exist.
void COGLText::BuildLists() {
  solidList = glGenLists(length);
  wireframeList = glGenLists(length);
  const COutlineFont outlineFont(font);
  glyphMetrics.assign(static_cast<std::size_t>(length), GLYPHMETRICSFLOAT{});
  for (int i = 0; i < length; ++i) {
    // The cast keeps bytes above 127 positive: 0xE9 becomes 233, not -23.
    const unsigned code = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
    // A character without a glyph keeps an empty list; the rest still draws.
    if (solidList != 0)
      outlineFont.UseFontOutlines(code, 1, solidList + i, 0.0f, extrusion, WGL_FONT_POLYGONS,
                                  &glyphMetrics[i]);
    if (wireframeList != 0)
      outlineFont.UseFontOutlines(code, 1, wireframeList + i, 0.0f, extrusion, WGL_FONT_LINES,
                                  &glyphMetrics[i]);
  }
  // With drawType 2 a pick hits only the letters' lines, not the faces between them.
  pickList = drawType == 2 ? wireframeList : solidList;
}

void COGLText::DeleteLists() {
  glyphMetrics.clear();
  {
    const CActiveViewContext context;
    if (context.IsCurrent() || IsGLContextCurrent()) {
      // A base of 0 means none was made; deleting from 0 would hit others' lists.
      if (solidList != 0) glDeleteLists(solidList, length);
      if (wireframeList != 0) glDeleteLists(wireframeList, length);
    }
  }
  // The numbers are forgotten even when no context was current, so a second call deletes nothing.
  solidList = 0;
  wireframeList = 0;
  pickList = 0;
}

// Adds the pen advances, not the black boxes, so blanks count too. Advances of 0.5 and 0.6 at x
// scale 2 store 1.1 in extents[0] and return 2.2.
float COGLText::GetWidth() {
  float width = 0.0f;
  for (const GLYPHMETRICSFLOAT& metrics : glyphMetrics) width += metrics.gmfCellIncX;
  extents[0] = width;
  return scale[0] * width;
}

float COGLText::GetHeight() {
  float height = 0.0f;
  for (const GLYPHMETRICSFLOAT& metrics : glyphMetrics)
    height = std::max(height, metrics.gmfBlackBoxY);
  extents[1] = height;
  return scale[1] * height;
}

void COGLText::Recentre() {
  // A scaled width of 2.2 gives -1.1. In depth the letters run from 0 to -extrusion, so at z scale
  // 1 an extrusion of 0.5 is shifted by 0.25 and spans 0.25 to -0.25.
  centringOffset[0] = -0.5f * GetWidth();
  centringOffset[1] = 0.0f;
  centringOffset[2] = 0.5f * extrusion;
  // Called only to store the height in extents[1]; the result is not needed, as the baseline stays
  // on the position.
  GetHeight();
}

void COGLText::SetTextAndRebuild(const std::string& newText) {
  DeleteLists();
  SetText(newText);
  BuildLists();
  Recentre();
}

void COGLText::Rebuild() {
  DeleteLists();
  BuildLists();
  Recentre();
}

// OpenGL applies these to a vertex in reverse: scale, centring, rotation about z, y and x, then
// position. The line thus turns about its centre, not its left end.
void COGLText::ApplyTextTransform() const {
  glTranslatef(position[0], position[1], position[2]);
  glRotatef(rotation[0], 1.0f, 0.0f, 0.0f);
  glRotatef(rotation[1], 0.0f, 1.0f, 0.0f);
  glRotatef(rotation[2], 0.0f, 0.0f, 1.0f);
  // Between rotation and scale, so the offset is in scaled units.
  glTranslatef(centringOffset[0], centringOffset[1], centringOffset[2]);
  glScalef(scale[0], scale[1], scale[2]);
}

void COGLText::CallLists(unsigned int base) const {
  glListBase(base);
  glCallLists(length, GL_UNSIGNED_BYTE, ListOffsets());
}

void COGLText::Render(std::uint32_t renderFlags) {
  if (!visible) return;
  const CTransparencyScope transparency(transparent);
  glPushMatrix();
  ApplyTextTransform();
  if (renderFlags & RENDER_AXES) {
    // The markers leave the current colour as the caller set it.
    glPushAttrib(GL_CURRENT_BIT);
    RenderAxes();
    glPopAttrib();
  }
  const unsigned int base = (renderFlags & RENDER_WIREFRAME) ? wireframeList : solidList;
  if ((renderFlags & RENDER_MATERIAL) && texture != nullptr) {
    ApplyMaterial();
    glEnable(GL_TEXTURE_2D);
    // Object-linear coordinates: one texture unit spans one em.
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGenfv(GL_S, GL_OBJECT_PLANE, kPlaneS);
    glTexGenfv(GL_T, GL_OBJECT_PLANE, kPlaneT);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    BindTexture();
    // The glyph advances inside the lists move geometry, not the texture.
    PushTextureMatrix(texturePosition, textureScale);
    CallLists(base);
    // Texturing and coordinate generation are switched off again so that they don't reach whatever
    // is drawn next.
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    PopTextureMatrix();
  } else {
    if (renderFlags & RENDER_MATERIAL) ApplyMaterial();
    CallLists(base);
  }
  glPopMatrix();
  // Leaves counter-clockwise as the front winding for the next object, whatever the glyph lists
  // set.
  glFrontFace(GL_CCW);
}

void COGLText::RenderForPick() {
  if (pickName & PICK_HIDDEN_BIT) return;
  glLoadName(pickName);
  // Saves the polygon state, front-face winding included, so the glyph lists can't change it for
  // later picks.
  glPushAttrib(GL_POLYGON_BIT);
  glPushMatrix();
  ApplyTextTransform();
  CallLists(pickList);
  glPopMatrix();
  glPopAttrib();
}

void COGLText::RenderSelection() {
  if (!visible) return;
  BeginSelectionStyle();
  ApplyTextTransform();
  // The corners are unscaled because the transform already scales them; the box starts at the
  // baseline and reaches back by the extrusion.
  const float lo[3] = {0.0f, 0.0f, -extrusion};
  const float hi[3] = {extents[0], extents[1], 0.0f};
  DrawBoxOutline(lo, hi);
  RenderAxes();
  EndSelectionStyle();
}

bool COGLText::GetBounds(float min[3], float max[3]) const {
  // The selection box, with the centring offset (made between rotation and
  // scale) carried under the scale.
  const float lo[3] = {0.0f, 0.0f, -extrusion};
  const float hi[3] = {extents[0], extents[1], 0.0f};
  for (int axis = 0; axis < 3; ++axis) {
    const float shift = scale[axis] != 0.0f ? centringOffset[axis] / scale[axis] : 0.0f;
    min[axis] = lo[axis] + shift;
    max[axis] = hi[axis] + shift;
  }
  return true;
}

// Draws stubs 0.2 long from the middle of the right, top and front faces, in red, green and blue
// for x, y and z. They are in glyph space, so the object's scale stretches them.
void COGLText::RenderAxes() {
  const float w = extents[0], h = extents[1], d = extents[2];
  glBegin(GL_LINES);
  glColor3f(1.0f, 0.0f, 0.0f);
  glVertex3f(w, h / 2, -d / 2);
  glVertex3f(w + 0.2f, h / 2, -d / 2);
  glColor3f(0.0f, 1.0f, 0.0f);
  glVertex3f(w / 2, h, -d / 2);
  glVertex3f(w / 2, h + 0.2f, -d / 2);
  glColor3f(0.0f, 0.0f, 1.0f);
  glVertex3f(w / 2, h / 2, 0.0f);
  glVertex3f(w / 2, h / 2, 0.2f);
  glEnd();
}

void COGLText::SetScaleX(float x) {
  COGLObject::SetScaleX(x);
  // The offset holds the scaled width, so it goes stale with the scale: for a width of 2, going
  // from scale 1 to 3 moves it from -1 to -3.
  Recentre();
}

void COGLText::SetScaleY(float y) {
  COGLObject::SetScaleY(y);
  Recentre();
}

void COGLText::SetScaleZ(float z) {
  COGLObject::SetScaleZ(z);
  Recentre();
}
