#pragma once
// The object sheet's Text page for 3D text objects: the text, its outline
// font, italic and extrusion, with a preview of the font in the "Sample" frame.
// Every change rebuilds the text at once.
#include <functional>

#include "platform/PropertyPage.h"

class CComboBox;
class CEdit;
class COGLText;
class COGLView;
class QRect;
struct LOGFONT;

enum : int {
  IDD_OBJECT_TEXT = 146,
  IDC_TEXT_TEXT = 1055,
  IDC_TEXT_EXTRUDE = 1059,
  IDC_TEXT_FONT = 1063,
  IDC_TEXT_SAMPLE = 1066,
  IDC_TEXT_ITALIC = 1067,
};

class COGLObjectPageText : public CPropertyPage {
 public:
  // The most characters of the edit the text object gets.
  static constexpr int kReadLength = 31;

  COGLObjectPageText();

  // Stores the view; with a window also takes its selection as the object and
  // loads the controls.
  void SetView(COGLView* view);

  COGLView* view = nullptr;
  COGLText* object = nullptr;

 protected:
  bool OnInitDialog() override;
  void OnButtonClicked(int id) override;
  void OnEditChange(int id) override;
  void OnSelChange(int id) override;
  void OnPaint(QPainter& painter) override;

 private:
  void FillFontCombo();
  CComboBox* FontCombo() const;
  CEdit* TextEdit() const;
  // The record of the chosen font entry, or null.
  const LOGFONT* ChosenFont() const;
  // Where the preview goes inside the "Sample" frame, in page coordinates.
  QRect SampleRect() const;
  // Runs change with the view's context current, then redraws the view.
  void ChangeText(const std::function<void()>& change);
};
