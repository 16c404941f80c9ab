// Attach Model... from the viewport's menu: enabled for a body that can carry
// parts, it opens the body's Skin/Animation page and asks for the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "core/CommandIds.h"
#include "platform/CommandRouter.h"
#include "platform/ListBox.h"
#include "scene/OGLMD2.h"
#include "tests/support/AppStart.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/TagBuilder.h"
#include "tests/support/TestEnvironment.h"
#include "ui/OGLProperties.h"
#include "ui/object/AttachModelDlg.h"
#include "ui/object/OGLObjectPropSheet.h"
#include "view/OGLView.h"

namespace {

// The three files get the same model bytes, so what sets body.md2 apart is the tag file beside it:
// plain.md2 must leave the command disabled, body.md2 must enable it.
TEST(AttachModelCommandTest, TheViewportMenuAttachesAModelToTheSelectedBody) {
  const std::string folder = lvxtest::TempPath("body") + "/";
  std::filesystem::create_directories(folder);
  const lvxtest::Bytes model = lvxtest::TriangleModel().AddFrames("run", 1, 2).Build();
  lvxtest::WriteWholeFile(folder + "body.md2", model);
  lvxtest::WriteWholeFile(folder + "w_gun.md2", model);
  lvxtest::WriteWholeFile(folder + "plain.md2", model);
  const lvxtest::TagPlacement id = lvxtest::kIdentityTag;
  // The tag holds three placements, one for each frame of the model: its first frame, run1 and
  // run2.
  lvxtest::WriteWholeFile(folder + "body.tag",
                          lvxtest::BuildTagFile({{"tag_rweapon", {id, id, id}}}));

  std::unique_ptr<COGLApp> app = lvxtest::StartApp();
  COGLView* view = app->ActiveView();
  ASSERT_NE(view, nullptr);
  CCommandRouter& commands = app->MainFrame()->Commands();
  ASSERT_TRUE(view->LoadModel(folder + "plain.md2"));
  // UpdateAll brings the enabled states up to date, so it runs between loading a model and reading
  // isEnabled.
  commands.UpdateAll();
  EXPECT_FALSE(lvxtest::CommandAction(*app, ID_MODEL_ATTACH)->isEnabled()) << "no tags";

  ASSERT_TRUE(view->LoadModel(folder + "body.md2"));
  auto* body = dynamic_cast<COGLMD2*>(view->SelectedItem());
  ASSERT_NE(body, nullptr);
  commands.UpdateAll();
  ASSERT_TRUE(lvxtest::CommandAction(*app, ID_MODEL_ATTACH)->isEnabled());
  std::vector<std::string> offered;
  // Execute does not return while the modal dialog is open, so the answer is queued beforehand and
  // runs inside the dialog's own event loop. It gathers the rows into offered, then presses Return
  // to accept.
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<CAttachModelDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* list = dynamic_cast<CListBox*>(dialog->GetDlgItem(IDC_ATTACH_MODEL_LIST));
    for (int i = 0; i < list->GetCount(); ++i)
      offered.push_back(list->item(i)->text().toStdString());
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  ASSERT_TRUE(commands.Execute(ID_MODEL_ATTACH));
  // The body itself is not offered, and the w_ model comes before plain.md2, which a sort by name
  // would put first.
  EXPECT_EQ(offered, (std::vector<std::string>{"w_gun.md2", "plain.md2"}));
  ASSERT_EQ(body->attachments.size(), 1u);
  // tag is an index into the body's tags: 0 is tag_rweapon, the one tag in body.tag.
  EXPECT_EQ(body->attachments[0]->tag, 0);
  COGLProperties* properties = app->MainFrame()->m_pPropertiesWnd;
  ASSERT_NE(properties, nullptr);
  EXPECT_TRUE(properties->isVisible());
  EXPECT_EQ(properties->objectSheet->GetActivePage(), &properties->objectSheet->animPage);
  // The window holds the page whole, its attachment controls included.
  QWidget* detach = properties->objectSheet->animPage.GetDlgItem(IDC_ANIM_DETACH);
  ASSERT_NE(detach, nullptr);
  // The button's bottom right corner, put into the window's coordinates, must lie within the
  // window; a page cut off at the right or bottom would fail here.
  EXPECT_TRUE(properties->rect().contains(detach->mapTo(properties, detach->rect().bottomRight())));
}

}  // namespace
