#pragma once
// The running program with its floating windows: toggles through the View
// menu's actions, and clicks on the Scene Selector's trees.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "core/CommandIds.h"
#include "core/Hub.h"
#include "platform/Button.h"
#include "platform/CommandRouter.h"
#include "platform/TreeCtrl.h"
#include "scene/OGLBox.h"
#include "scene/OGLScene.h"
#include "tests/support/AppStart.h"
#include "ui/OGLProperties.h"
#include "ui/OGLSceneSelector.h"
#include "ui/scene/OGLScenePropSheet.h"
#include "view/OGLView.h"

namespace lvxtest {

class FloatingWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = StartApp();
    frame = app->MainFrame();
    view = app->ActiveView();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(static_cast<QWidget*>(frame->Window())));
  }

  // The View menu's command, as a click on its item does it.
  void Trigger(unsigned id) {
    CommandAction(*app, id)->trigger();
    frame->Commands().UpdateAll();
  }
  // The menu's check mark after an update pass.
  bool IsChecked(unsigned id) {
    frame->Commands().UpdateAll();
    return CommandAction(*app, id)->isChecked();
  }

  COGLSceneSelector* OpenSceneSelector() {
    if (!frame->IsSceneSelectorVisible()) Trigger(ID_VIEW_SCENE_PROPERTIES);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame->m_pSceneSelector));
    return frame->m_pSceneSelector;
  }
  // A box in the scene, as the view's "Add..." makes one.
  COGLBox* AddBox(const std::string& name) {
    CActiveViewContext context;
    auto* box = new COGLBox();
    box->name = name;
    view->scene->AddObject(box);
    return box;
  }

  COGLScenePageSelect& SelectPage() { return frame->m_pSceneSelector->sceneSheet->selectPage; }
  COGLScenePagePakFile& PakFilePage() { return frame->m_pSceneSelector->sceneSheet->pakFilePage; }

  static void Click(CTreeCtrl* tree, HTREEITEM item) {
    tree->scrollToItem(CTreeCtrl::Item(item));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(CTreeCtrl::Item(item)).center());
  }
  static void DoubleClick(CTreeCtrl* tree, HTREEITEM item) {
    Click(tree, item);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                       tree->visualItemRect(CTreeCtrl::Item(item)).center());
  }
  static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // The texts of the item's children.
  static std::vector<std::string> Children(const CTreeCtrl* tree, HTREEITEM item) {
    std::vector<std::string> texts;
    for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
      texts.push_back(tree->GetItemText(child));
    return texts;
  }
  static HTREEITEM ChildNamed(const CTreeCtrl* tree, HTREEITEM item, const std::string& text) {
    for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
      if (tree->GetItemText(child) == text) return child;
    return nullptr;
  }

  std::unique_ptr<COGLApp> app;
  CMainFrame* frame = nullptr;
  COGLView* view = nullptr;
};

}  // namespace lvxtest
