#pragma once
// One object page in a shown sheet, over a view with a scene of its own, with
// a hub that records what the pages ask of the main frame.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "platform/ComboBox.h"
#include "platform/FileDialog.h"
#include "platform/PropertySheet.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/SceneRecorder.h"
#include "tests/support/TestEnvironment.h"
#include "view/OGLView.h"

namespace lvxtest {

class CPageHub : public CTestHub {
 public:
  void InvalidateView(COGLView*) override { ++invalidations; }

  void SetColorPickerTarget(COGLView*, const std::string& caption, void* button) override {
    pickerTargets.push_back({caption, button});
  }

  struct PickerTarget {
    std::string caption;
    void* button;
  };

  int invalidations = 0;
  std::vector<PickerTarget> pickerTargets;
};

struct BrokenPicture {
  const char* fault;
  std::string path;
};

// Picture files that must not load: cut short, with a header that claims more
// than the file holds, or too large to make.
inline std::vector<BrokenPicture> BrokenPictures() {
  const PcxPalette palette = DistinctPalette();
  Bytes pcxTruncated = BuildPCX(16, 16, Bytes(256, 7), palette);
  pcxTruncated.resize(pcxTruncated.size() / 2);
  Bytes bmpTruncated = BuildBMP(16, 16, PatternPixel);
  bmpTruncated.resize(bmpTruncated.size() / 2);
  Bytes bmpHuge = BuildBMP(4, 4, PatternPixel);
  PutLE32(bmpHuge, 18, 100000);
  PutLE32(bmpHuge, 22, 100000);
  return {
      {"pcx_truncated", WriteTempFile("truncated.pcx", pcxTruncated)},
      {"pcx_size_beyond_data",
       WriteTempFile("lying.pcx", BuildRawPCX(4000, 4000, {0xFF, 1}, palette))},
      // Runs enough for every pixel, but the picture would take 800 MB.
      {"pcx_huge",
       WriteTempFile("huge.pcx", BuildRawPCX(16384, 16384, Bytes(8600000, 0xFF), palette))},
      {"bmp_truncated", WriteTempFile("truncated.bmp", bmpTruncated)},
      {"bmp_huge", WriteTempFile("huge.bmp", bmpHuge)},
  };
}

template <class Page>
class ObjectPageTest : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    previousHub = SetHub(&pageHub);
    view.scene = new COGLScene();
    recorder.ListenTo(view.scene);
    sheet.AddPage(&page);
  }
  void TearDown() override {
    SetFileDialogScript({});
    view.SetSelection(nullptr);
    view.ReleaseResources();  // objects and textures go while the test context is current
    SetHub(previousHub);
    GLTest::TearDown();
  }

  // Adds the object to the scene, selects it and shows the page for it.
  template <class Object>
  Object* Show(Object* object) {
    view.scene->AddObject(object);
    view.SetSelection(object);
    page.SetView(&view);
    if (!sheet.IsCreated()) {
      EXPECT_TRUE(sheet.Create());
      sheet.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    }
    return object;
  }

  void Click(int id) {
    QWidget* control = page.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
  }

  // Chooses the combo entry with the keyboard, as a user does.
  void Choose(int comboId, int index) {
    auto* combo = page.template GetDlgItem<CComboBox>(comboId);
    ASSERT_NE(combo, nullptr) << comboId;
    ASSERT_LT(index, combo->GetCount());
    combo->setFocus();
    if (index > 0) {
      combo->SetCurSel(index - 1);
      QTest::keyClick(combo, Qt::Key_Down);
    } else {
      combo->SetCurSel(index + 1);
      QTest::keyClick(combo, Qt::Key_Up);
    }
    ASSERT_EQ(combo->GetCurSel(), index);
  }

  // The next file dialogs answer with path and record what they were asked.
  void AnswerFileDialogs(const std::string& path) {
    SetFileDialogScript([this, path](const CFileDialog& dialog) -> std::optional<std::string> {
      dialogFilters.push_back(dialog.Filter());
      dialogOpen = dialog.IsOpenDialog();
      dialogFlags = dialog.Flags();
      dialogExtension = dialog.DefaultExtension();
      if (path.empty()) return std::nullopt;
      return path;
    });
  }

  CPageHub pageHub;
  SceneRecorder recorder;
  CHub* previousHub = nullptr;
  COGLView view;
  Page page;
  CPropertySheet sheet{" "};
  std::vector<std::string> dialogFilters;
  bool dialogOpen = false;
  unsigned dialogFlags = 0;
  std::string dialogExtension = "unset";
};

}  // namespace lvxtest
