/*
 * Edits a text object's string, font, italic and extrusion depth, and paints a sample of the
 * chosen font. SetView loads the controls from the selected text; each later edit goes through
 * ChangeText, which makes the view's context current, changes and rebuilds the object, and then
 * asks for a redraw. The sample is drawn from the controls, not from the object, so edits that
 * affect it also invalidate the page.
 */
#include "ui/object/OGLObjectPageText.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/Hub.h"
#include "core/LeadingNumber.h"
#include "platform/CodePage1252.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/FontEnum.h"
#include "platform/LogFont.h"
#include "platform/SysColor.h"
#include "scene/OGLText.h"
#include "view/OGLView.h"

namespace {
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::Edit, IDC_TEXT_TEXT, "", 7, 7, 210, 12},
    {DialogControlKind::GroupBox, IDC_TEXT_SAMPLE, "Sample", 7, 19, 210, 25},
    {DialogControlKind::Static, IDC_STATIC, "Font ", 7, 47, 19, 8},
    {DialogControlKind::ComboBox, IDC_TEXT_FONT, "", 7, 56, 122, 53, false, CBS_SORT},
    {DialogControlKind::Static, IDC_STATIC, "Extrude", 159, 47, 26, 10},
    {DialogControlKind::Edit, IDC_TEXT_EXTRUDE, "", 191, 47, 26, 12},
    {DialogControlKind::CheckBox, IDC_TEXT_ITALIC, "Italic", 7, 71, 55, 8},
};
constexpr DialogTemplate kTemplate = {IDD_OBJECT_TEXT, "Text", 224, 110, kControls};

constexpr int kSampleHeight = 120;

// The font records the combo's entries point at. A child of the page's
// window, so they go exactly when the window does.
class CFontRecords : public QObject {
 public:
  using QObject::QObject;
  // Each record has its own allocation, so the pointers held by the combo stay valid when the
  // vector grows.
  std::vector<std::unique_ptr<LOGFONT>> records;
};

// The view's context is current for one scope (when the view has one).
class CViewContext {
 public:
  // A null view or a failed MakeCurrent leaves current false, and the destructor then releases
  // nothing.
  explicit CViewContext(COGLView* view) : view(view), current(view && view->MakeCurrent()) {}
  ~CViewContext() {
    if (current) view->ReleaseCurrent();
  }
  // A copy would release the same context a second time.
  CViewContext(const CViewContext&) = delete;
  CViewContext& operator=(const CViewContext&) = delete;

 private:
  COGLView* view;
  bool current;
};
}  // namespace

COGLObjectPageText::COGLObjectPageText() : CPropertyPage(kTemplate) {}

bool COGLObjectPageText::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The fonts must be listed first, because SetView selects the object's face among them.
  FillFontCombo();
  SetView(view);
  return true;
}

void COGLObjectPageText::FillFontCombo() {
  CComboBox* combo = FontCombo();
  auto* fonts = new CFontRecords(GetSafeHwnd());
  for (const FontFamily& family : EnumFontFamilies()) {
    // fontType is a set of flags, so the TrueType bit is tested on its own; families without it
    // are left out.
    if ((family.fontType & TRUETYPE_FONTTYPE) == 0) continue;
    fonts->records.push_back(std::make_unique<LOGFONT>(family.logFont));
    combo->SetItemDataPtr(combo->AddString(family.logFont.lfFaceName), fonts->records.back().get());
  }
}

CComboBox* COGLObjectPageText::FontCombo() const { return GetDlgItem<CComboBox>(IDC_TEXT_FONT); }

CEdit* COGLObjectPageText::TextEdit() const { return GetDlgItem<CEdit>(IDC_TEXT_TEXT); }

// The result points into the page's font records and lasts only as long as the window. Null means
// that no font is selected.
const LOGFONT* COGLObjectPageText::ChosenFont() const {
  const CComboBox* combo = FontCombo();
  if (combo == nullptr || combo->GetCurSel() == CB_ERR) return nullptr;
  return static_cast<const LOGFONT*>(combo->GetItemDataPtr(combo->GetCurSel()));
}

void COGLObjectPageText::SetView(COGLView* newView) {
  view = newView;
  // Without a window only the view is kept; OnInitDialog calls again with it once the controls
  // exist.
  if (GetSafeHwnd() == nullptr) return;
  object = view ? dynamic_cast<COGLText*>(view->selectedItem) : nullptr;
  if (object == nullptr) return;
  {
    const CReloadScope scope(*this);
    FontCombo()->SetCurSel(FontCombo()->FindString(object->font.lfFaceName));
    TextEdit()->setText(FromCodePage1252(object->text));
    CheckDlgButton(IDC_TEXT_ITALIC, object->font.lfItalic != 0);
    char extrusion[64];
    std::snprintf(extrusion, sizeof extrusion, "%.2f", object->extrusion);
    SetDlgItemText(IDC_TEXT_EXTRUDE, extrusion);
  }
  // The depth shown is the depth kept: 0.333 is shown and stored as 0.33.
  OnEditChange(IDC_TEXT_EXTRUDE);
  Invalidate();
}

// The inner block ends before the redraw request, so the context is released by then. The change
// still runs when no context could be made current.
void COGLObjectPageText::ChangeText(const std::function<void()>& change) {
  {
    const CViewContext context(view);
    change();
  }
  Hub().InvalidateView(view);
}

void COGLObjectPageText::OnEditChange(int id) {
  if (object == nullptr) return;
  if (id == IDC_TEXT_TEXT) {
    Invalidate();
    // The text object keeps one byte per character of the Windows-1252 page.
    std::string bytes = ToCodePage1252(TextEdit()->text());
    // Cuts the string to at most kReadLength bytes. The cut comes after the conversion, where one
    // byte is one character.
    bytes.resize(std::min<std::size_t>(bytes.size(), kReadLength));
    ChangeText([&] { object->SetTextAndRebuild(bytes); });
  } else if (id == IDC_TEXT_EXTRUDE) {
    const auto depth = static_cast<float>(LeadingDecimalNumber(GetDlgItemText(IDC_TEXT_EXTRUDE)));
    object->extrusion = depth;
    // The depth is also the object's extent along its third axis, so both are set before the
    // rebuild.
    object->extents[2] = depth;
    ChangeText([&] { object->Rebuild(); });
  }
}

void COGLObjectPageText::OnSelChange(int id) {
  if (id != IDC_TEXT_FONT || object == nullptr) return;
  const LOGFONT* chosen = ChosenFont();
  if (chosen == nullptr) return;
  Invalidate();
  // Another face keeps the italic the box shows.
  LOGFONT font = *chosen;
  // Only the local copy is altered; the combo's record stays as it was listed. Capturing the copy
  // by reference works because ChangeText runs the change before it returns.
  font.lfItalic = IsDlgButtonChecked(IDC_TEXT_ITALIC) ? 1 : 0;
  ChangeText([&] {
    object->SetFont(font);
    object->Rebuild();
  });
}

void COGLObjectPageText::OnButtonClicked(int id) {
  if (id != IDC_TEXT_ITALIC || object == nullptr) return;
  Invalidate();
  ChangeText([&] {
    // Only the italic flag changes here, so the object keeps its face even when the list has no
    // selection.
    object->font.lfItalic = IsDlgButtonChecked(IDC_TEXT_ITALIC) ? 1 : 0;
    object->Rebuild();
  });
}

// A frame at (10, 30), 300 wide and 50 high, gives left 22, top 42, right 300 and bottom 74: an
// area of 278 by 32.
QRect COGLObjectPageText::SampleRect() const {
  // The right edge is the frame's width, not its right edge: the preview
  // stops short of the frame's right side by the frame's left offset.
  const QRect frame = GetDlgItem(IDC_TEXT_SAMPLE)->geometry();
  const int left = frame.x() + 12;
  const int top = frame.y() + 12;
  const int right = frame.width();
  const int bottom = frame.y() + frame.height() - 6;
  return QRect(left, top, right - left, bottom - top);
}

void COGLObjectPageText::OnPaint(QPainter& painter) {
  const LOGFONT* chosen = ChosenFont();
  // With no font selected the sample area stays empty.
  if (chosen == nullptr) return;
  LOGFONT sample = *chosen;
  sample.lfHeight = kSampleHeight;
  sample.lfItalic = IsDlgButtonChecked(IDC_TEXT_ITALIC) ? 1 : 0;
  QString text = TextEdit()->text();
  if (text.isEmpty() || text == " ") text = "Sample";

  const QRect area = SampleRect();
  const QColor face = GetSysColor(COLOR_BTNFACE);
  painter.save();
  // The sample has a fixed height whatever the frame's size, so clipping keeps large glyphs off
  // the neighbouring controls.
  painter.setClipRect(area);
  painter.fillRect(area, face);
  painter.setBackground(face);
  painter.setFont(FontFromLogFont(sample));
  painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, text);
  painter.restore();
}
