#pragma once
// A short line of text as extruded 3D letters, centred in x on its position
// with the baseline through it. Each instance owns one outline-font display
// list per character and per kind (solid and wireframe).
//
// The text holds one byte per character of the Windows-1252 code page (a
// caller holding a QString converts with ToCodePage1252). Construction,
// SetTextAndRebuild and Rebuild need a current GL context; the object type
// dialog creates the default object with COGLText() (an empty text, which
// becomes one blank; the font "Arial"; extrusion 0.5). An unknown face falls
// back to "Arial"; where that is not installed the record still names it and
// the font service's substitute (Liberation Sans) draws it.
#include <string>
#include <vector>

#include "platform/LogFont.h"
#include "platform/OutlineFont.h"
#include "scene/OGLObject.h"

class COGLText : public COGLObject {
 public:
  static constexpr int kMaxLength = 32;

  explicit COGLText(const std::string& text = "", const std::string& faceName = "Arial",
                    float extrusion = 0.5f);
  ~COGLText() override;

  // Keeps at most kMaxLength characters; an empty text becomes " ". Leaves the
  // lists alone.
  void SetText(const std::string& newText);
  // Copies the record of the outline font family named exactly faceName
  // (case-sensitive) into font.
  bool FindFont(const std::string& faceName);
  // Takes the whole record while its family is still an installed outline
  // font; a family gone since the record was made falls back as construction
  // does. False after a fallback. Leaves the lists alone.
  bool SetFont(const LOGFONT& chosen);
  void BuildLists();
  // Makes the active view's context current itself.
  void DeleteLists();
  // Centres the line in x on the position (in scaled units) and in depth.
  void Recentre();
  void SetTextAndRebuild(const std::string& newText);
  // After a change of font, italic byte or extrusion.
  void Rebuild();

  // Scaled width and height of the line; they store the unscaled ones in
  // extents x and y.
  float GetWidth();
  float GetHeight();

  void Render(std::uint32_t flags) override;
  void RenderForPick() override;
  void RenderSelection() override;
  bool GetBounds(float min[3], float max[3]) const override;
  void RenderAxes() override;
  void SetScaleX(float x) override;
  void SetScaleY(float y) override;
  void SetScaleZ(float z) override;

  std::string text;
  float extrusion = 0.0f;                       // depth along -z in em units
  std::vector<GLYPHMETRICSFLOAT> glyphMetrics;  // one per character while lists exist
  LOGFONT font;
  float centringOffset[3] = {0.0f, 0.0f, 0.0f};
  int length = 0;  // characters of text = lists per range

 private:
  void FallBackToArial();
  // Position, rotations, centring offset, scale.
  void ApplyTextTransform() const;
  void CallLists(unsigned int base) const;
};
