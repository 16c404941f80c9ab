#include <gtest/gtest.h>

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "tests/support/ScriptedFileDialog.h"

namespace {

TEST(FileDialogTest, FiltersBecomeQtNameFilters) {
  struct Case {
    const char* filter;
    const char* qt;
  };
  const Case cases[] = {
      {"Quake2 Model Files (*.md2)|*.md2|Quake2 Pak Files (*.pak)|*.pak|All Files (*.*)|*.*||",
       "Quake2 Model Files (*.md2 *.MD2);;Quake2 Pak Files (*.pak *.PAK);;All Files (*)"},
      // Several patterns, one already in capitals; nothing after the "||" counts.
      {"Pictures (*.bmp;*.PCX)|*.bmp;*.PCX||Ignored|*.x|", "Pictures (*.bmp *.BMP *.PCX)"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // The dialog is only constructed, not run, so no script is needed here.
    const CFileDialog dialog(true, "", "", 0, c.filter);
    EXPECT_EQ(dialog.QtFilter(), c.qt) << c.filter;
  }
}

TEST(FileDialogTest, AScriptAnswersOrCancelsAndSeesTheDialog) {
  {
    // The block ends this script before the cancelling one is made.
    lvxtest::ScriptedFileDialog script("/tmp/picture.bmp");
    CFileDialog dialog(false, "bmp", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "A|*.a||");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), "/tmp/picture.bmp");
    ASSERT_EQ(script.Asked().size(), 1u);
    EXPECT_FALSE(script.Asked()[0].IsOpenDialog());
    EXPECT_EQ(script.Asked()[0].DefaultExtension(), "bmp");
    EXPECT_EQ(script.Asked()[0].Flags(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  }
  // No path means the user cancelled, so DoModal gives IDCANCEL and the path stays empty.
  lvxtest::ScriptedFileDialog cancel(std::nullopt);
  CFileDialog dialog(true);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.GetPathName(), "");
}

}  // namespace
