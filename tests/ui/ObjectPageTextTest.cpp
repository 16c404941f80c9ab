#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/Edit.h"
#include "platform/FontEnum.h"
#include "platform/LogFont.h"
#include "scene/OGLText.h"
#include "tests/ui/ObjectPageFixture.h"
#include "ui/object/OGLObjectPageText.h"

namespace {

class ObjectPageTextTest : public lvxtest::ObjectPageTest<COGLObjectPageText> {
 protected:
  COGLText* ShowText(const std::string& text, const std::string& face, float depth) {
    return Show(new COGLText(text, face, depth));
  }

  CEdit* Edit(int id) const { return page.GetDlgItem<CEdit>(id); }
  CComboBox* Fonts() const { return page.GetDlgItem<CComboBox>(IDC_TEXT_FONT); }

  void Type(int id, const QString& text) {
    Edit(id)->clear();
    Edit(id)->setFocus();
    // One key per character, also for those without a key code of their own.
    for (const QChar character : text)
      QTest::sendKeyEvent(QTest::Click, Edit(id), Qt::Key_unknown, QString(character),
                          Qt::NoModifier);
  }

  // The "Sample" frame as the page shows it.
  QImage Sample() {
    page.GetSafeHwnd()->repaint();
    const QRect frame = page.GetDlgItem(IDC_TEXT_SAMPLE)->geometry();
    return page.GetSafeHwnd()->grab(frame).toImage();
  }
};

TEST_F(ObjectPageTextTest, ShowsTheTextItsFontAndTheDepthItShowsAndKeeps) {
  COGLText* text = ShowText("Hello", "Liberation Serif", 0.333f);
  EXPECT_EQ(page.object, text);
  EXPECT_EQ(Edit(IDC_TEXT_TEXT)->GetWindowText(), "Hello");
  EXPECT_EQ(Edit(IDC_TEXT_EXTRUDE)->GetWindowText(), "0.33");
  ASSERT_NE(Fonts()->GetCurSel(), CB_ERR);
  EXPECT_EQ(Fonts()->GetLBText(Fonts()->GetCurSel()), "Liberation Serif");
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_TEXT_ITALIC));
  // The rounded depth shown is written back and the letters rebuilt.
  EXPECT_EQ(text->extrusion, 0.33f);
  EXPECT_EQ(text->extents[2], 0.33f);
  EXPECT_FLOAT_EQ(text->centringOffset[2], 0.5f * 0.33f);

  // Only outline fonts are listed, each with its family's record.
  ASSERT_GT(Fonts()->GetCount(), 0);
  int outlineFamilies = 0;
  for (const FontFamily& family : EnumFontFamilies())
    if (family.fontType & TRUETYPE_FONTTYPE) ++outlineFamilies;
  EXPECT_EQ(Fonts()->GetCount(), outlineFamilies);
  for (int i = 0; i < Fonts()->GetCount(); ++i) {
    const auto* record = static_cast<const LOGFONT*>(Fonts()->GetItemDataPtr(i));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->lfFaceName, Fonts()->GetLBText(i));
  }

  // The face is found by a prefix of the entries' names.
  text->font.lfFaceName = "liberation s";
  page.SetView(&view);
  EXPECT_EQ(Fonts()->GetLBText(Fonts()->GetCurSel()), "Liberation Sans");
  text->font.lfFaceName = "Nothing Like It";
  page.SetView(&view);
  EXPECT_EQ(Fonts()->GetCurSel(), CB_ERR);

  // A new text object's Arial, or the family standing in for it, is listed.
  COGLText* added = ShowText("", "Arial", 0.5f);
  ASSERT_NE(Fonts()->GetCurSel(), CB_ERR);
  EXPECT_EQ(Fonts()->GetLBText(Fonts()->GetCurSel()), added->font.lfFaceName);
}

TEST_F(ObjectPageTextTest, TypedTextBecomesAtMost31CodePageBytes) {
  COGLText* text = ShowText("Hi", "Liberation Sans", 0.5f);
  const float oneLetter = [&] {
    Type(IDC_TEXT_TEXT, "W");
    return text->extents[0];
  }();
  EXPECT_EQ(text->text, "W");
  EXPECT_GT(oneLetter, 0.0f);

  Type(IDC_TEXT_TEXT, QString(40, QChar('W')));
  EXPECT_EQ(text->text, std::string(31, 'W'));
  EXPECT_EQ(text->length, 31);
  EXPECT_NEAR(text->extents[0], 31 * oneLetter, 0.01f);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());  // never the text object's "too long"

  // Characters of the code page become its bytes; others a '?'.
  Type(IDC_TEXT_TEXT, QString::fromUtf8("5\u20AC \u201Cq\u201D \u03A9"));
  EXPECT_EQ(text->text, "5\x80 \x93q\x94 ?");
  EXPECT_GT(pageHub.invalidations, 0);

  // An empty edit leaves one blank in the object.
  Edit(IDC_TEXT_TEXT)->clear();
  EXPECT_EQ(text->text, " ");
}

TEST_F(ObjectPageTextTest, TheSamplePreviewsTheTypedTextOrSample) {
  ShowText("Sample", "Liberation Sans", 0.5f);
  const QImage sample = Sample();
  Type(IDC_TEXT_TEXT, "");
  EXPECT_EQ(Sample(), sample);
  Type(IDC_TEXT_TEXT, " ");
  EXPECT_EQ(Sample(), sample);
  Type(IDC_TEXT_TEXT, "Other");
  EXPECT_NE(Sample(), sample);
  Type(IDC_TEXT_TEXT, "Sample");
  EXPECT_EQ(Sample(), sample);
  // The preview is drawn in the chosen font and with the Italic box.
  Click(IDC_TEXT_ITALIC);
  EXPECT_NE(Sample(), sample);
}

TEST_F(ObjectPageTextTest, ExtrusionTakesTheLeadingNumberOfTheEdit) {
  COGLText* text = ShowText("A", "Liberation Sans", 0.5f);
  struct Case {
    const char* typed;
    float depth;
  };
  for (const Case& c :
       {Case{"1.5", 1.5f}, Case{" 2e-1 deep", 0.2f}, Case{"abc", 0.0f}, Case{"-0.25", -0.25f}}) {
    SCOPED_TRACE(c.typed);
    Type(IDC_TEXT_EXTRUDE, c.typed);
    EXPECT_FLOAT_EQ(text->extrusion, c.depth);
    EXPECT_FLOAT_EQ(text->extents[2], c.depth);
    EXPECT_FLOAT_EQ(text->centringOffset[2], 0.5f * c.depth);  // rebuilt and centred
  }
}

TEST_F(ObjectPageTextTest, ChoosingAFontAndItalicRebuildTheText) {
  COGLText* text = ShowText("Wide", "Liberation Sans", 0.5f);
  const float sansWidth = text->extents[0];
  const int mono = Fonts()->FindStringExact("Liberation Mono");
  ASSERT_NE(mono, CB_ERR);
  Choose(IDC_TEXT_FONT, mono);
  EXPECT_EQ(text->font.lfFaceName, "Liberation Mono");
  EXPECT_EQ(text->font.lfItalic, 0);
  EXPECT_NEAR(text->extents[0], 4 * 0.6f, 0.01f);  // four monospaced cells
  EXPECT_NE(text->extents[0], sansWidth);

  Click(IDC_TEXT_ITALIC);
  EXPECT_EQ(text->font.lfItalic, 1);
  Click(IDC_TEXT_ITALIC);
  EXPECT_EQ(text->font.lfItalic, 0);
  EXPECT_EQ(pageHub.invalidations, 4);  // the show wrote the depth back
}

TEST_F(ObjectPageTextTest, AnItalicTextShowsItsItalicAndKeepsItThroughAnotherFace) {
  auto* italic = new COGLText("Lean", "Liberation Sans", 0.5f);
  italic->font.lfItalic = 1;
  Show(italic);
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_TEXT_ITALIC));
  const int mono = Fonts()->FindStringExact("Liberation Mono");
  ASSERT_NE(mono, CB_ERR);
  Choose(IDC_TEXT_FONT, mono);
  EXPECT_EQ(italic->font.lfFaceName, "Liberation Mono");
  EXPECT_EQ(italic->font.lfItalic, 1);
  // An upright text shown next unticks the box.
  ShowText("Up", "Liberation Sans", 0.5f);
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_TEXT_ITALIC));
}

TEST_F(ObjectPageTextTest, AFontGoneSinceTheListWasFilledFallsBackAsTheTextObjectDoes) {
  COGLText* text = ShowText("AB", "Liberation Serif", 0.5f);
  // An entry for a family that is no longer installed.
  LOGFONT gone;
  gone.lfFaceName = "Vanished Grotesk";
  gone.lfWeight = FW_BOLD;
  const int entry = Fonts()->AddString(gone.lfFaceName);
  Fonts()->SetItemDataPtr(entry, &gone);
  Choose(IDC_TEXT_FONT, entry);

  const COGLText fallback("AB", "Vanished Grotesk", 0.5f);
  EXPECT_EQ(text->font, fallback.font);
  EXPECT_NEAR(text->extents[0], fallback.extents[0], 1e-4f);
  EXPECT_GT(text->extents[0], 0.5f);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  Fonts()->DeleteString(Fonts()->FindStringExact(gone.lfFaceName));
}

}  // namespace
