// Picking with the mouse, the choice among hit records, and deleting the
// selection.
#include <cstdint>
#include <vector>

#include "scene/OGLLight.h"
#include "scene/OGLMD2.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/MD2Builder.h"
#include "tests/view/ToolsFixture.h"

namespace {

using lvxtest::ViewToolsTest;

// The perspective camera looks at (0, 1, 0) from the front: that point lies
// under the middle of the window.
constexpr float kAimY = 1.0f;

TEST_F(ViewToolsTest, ClickInSelectPicksTheNearerOfTwoOverlappingObjects) {
  // Added in both orders, so that neither the first nor the last record wins
  // by its place alone.
  for (bool nearFirst : {true, false}) {
    COGLBox* far = nullptr;
    COGLBox* near = nullptr;
    if (nearFirst) near = AddBox(0, kAimY, 1.5f);
    far = AddBox(0, kAimY, -1.5f);
    if (!nearFirst) near = AddBox(0, kAimY, 1.5f);
    // Read after the boxes are added, so only a change caused by the click can raise it.
    const int selectionChanges = recorder.selectionChanges;
    Press(Centre());
    Release(Centre());
    EXPECT_EQ(view->selectedItem, near) << "near added first: " << nearFirst;
    EXPECT_EQ(view->scene->selected, near);
    EXPECT_GT(recorder.selectionChanges, selectionChanges);
    // Both boxes leave the scene, or those of the first round would still lie under the pointer in
    // the second.
    view->SetSelection(nullptr);
    view->scene->RemoveObject(near);
    view->scene->RemoveObject(far);
  }
}

TEST_F(ViewToolsTest, AClickInsideAWireframeModelsTriangleSelectsIt) {
  const std::string path = lvxtest::WriteTempFile("pick.md2", lvxtest::TriangleModel().Build());
  ASSERT_TRUE(view->LoadModel(path));
  COGLObject* model = view->scene->objects.back();
  // Cleared so that the final check cannot pass on a selection left over from loading.
  view->SetSelection(nullptr);
  // Legs of 3 along x and y, its centre (a unit from every edge) at the aim.
  model->SetScale(0.3f, 0.3f, 0.3f);
  model->position[0] = -1.0f;
  model->position[1] = kAimY - 1.0f;
  // Wireframe draws edges only and the aim lies inside the triangle, so a pick that met just the
  // drawn lines would miss the model.
  dynamic_cast<COGLViewport3D*>(view->viewports[view->activeViewport])->SetDrawMode(DRAW_WIREFRAME);
  Press(Centre());
  Release(Centre());
  EXPECT_EQ(view->selectedItem, model);
}

TEST_F(ViewToolsTest, ClickIntoEmptySpaceClearsTheSelection) {
  COGLBox* box = AddBox(0, kAimY, 0);
  // Something must be selected first, or the null checks below would hold without any pick.
  view->SetSelection(box);
  Press({10, 10});
  Release({10, 10});
  EXPECT_EQ(view->selectedItem, nullptr);
  EXPECT_EQ(view->scene->selected, nullptr);

  // With an object tool the read-out shows the selection's position; after a
  // pick into empty space (a double click in that tool) the frame's next
  // read-out update shows it blank.
  view->SetSelection(box);
  Command(ID_TOOL_MOVE);
  view->UpdateStatusReadout();
  ASSERT_NE(hub->readout.find_first_not_of(' '), std::string::npos);
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, {10, 10});
  EXPECT_EQ(view->selectedItem, nullptr);
  view->UpdateStatusReadout();
  // A blank read-out is 25 spaces, not an empty string.
  EXPECT_EQ(hub->readout, std::string(25, ' '));
}

TEST_F(ViewToolsTest, DoubleClickPicksWithEveryOtherTool) {
  COGLBox* box = AddBox(0, kAimY, 0);
  Command(ID_TOOL_PAN);
  QTest::mouseDClick(Window(), Qt::LeftButton, {}, Centre());
  EXPECT_EQ(view->selectedItem, box);
  // The double click begins with a press in a dragging tool, which must not leave the cursor
  // captured.
  EXPECT_FALSE(view->cursorCaptured);
}

TEST_F(ViewToolsTest, PickingALightsMarkerSelectsTheLight) {
  view->MakeCurrent();
  auto* point = new COGLPointLight(0, kAimY, 0);
  // Both lights stand at the same point, so which marker is pickable alone decides the result.
  auto* spot = new COGLSpotLight(0, kAimY, 0);
  view->ReleaseCurrent();
  view->scene->AddLight(point);
  view->scene->AddLight(spot);
  struct Case {
    COGLLight* shown;
    COGLLight* hidden;
    bool rotatable;
  };
  for (const Case& c : {Case{point, spot, false}, Case{spot, point, true}}) {
    c.shown->marker->SetPickable(true);
    c.hidden->marker->SetPickable(false);
    view->SetSelection(nullptr);
    Press(Centre());
    Release(Centre());
    EXPECT_EQ(view->selectedItem, c.shown) << c.shown->name;
    // The two selections differ for a light: the view holds the light itself, the scene holds its
    // marker.
    EXPECT_EQ(view->scene->selected, c.shown->marker.get()) << c.shown->name;
    EXPECT_EQ(Update(ID_TOOL_ROTATE).enabled, c.rotatable) << c.shown->name;
    EXPECT_TRUE(Update(ID_TOOL_MOVE).enabled) << c.shown->name;
  }
}

TEST_F(ViewToolsTest, APickInOneOfFourViewportsMakesItActive) {
  view->viewportCount = 4;
  view->UpdateLayout();
  ASSERT_EQ(view->toolMode, TOOL_SELECT);
  // In a window of 500 by 400, four viewports split at (250, 200), so this point falls in viewport
  // 2 and the next one in viewport 0.
  Press({100, 300});  // bottom left
  Release({100, 300});
  EXPECT_EQ(view->activeViewport, 2);
  Press({400, 100});  // top right
  Release({400, 100});
  EXPECT_EQ(view->activeViewport, 0);
}

TEST_F(ViewToolsTest, SoManyHitsThatTheBufferOverflowsSelectNothing) {
  COGLBox* first = AddBox(0, kAimY, 0);
  // With the first, 200 boxes share one spot, and each adds its own hit under the pointer.
  for (int i = 0; i < 199; ++i) AddBox(0, kAimY, 0);
  // Selected beforehand to show that an overflow clears the selection instead of keeping the old
  // one.
  view->SetSelection(first);
  Press(Centre());
  Release(Centre());
  EXPECT_EQ(view->selectedItem, nullptr);
  EXPECT_EQ(view->scene->selected, nullptr);
}

TEST_F(ViewToolsTest, HitRecordsChooseTheLeastMinimumDepthAndKeepTheEarlierOnATie) {
  COGLBox* a = AddBox(0, 0, 0);
  COGLBox* b = AddBox(0, 0, 0);
  // The names tie a hit record back to its object.
  const std::uint32_t na = a->pickName, nb = b->pickName;
  constexpr std::uint32_t kHalf = 0x80000000u;
  struct Case {
    const char* what;
    int count;
    std::vector<std::uint32_t> records;  // names, min depth, max depth, names...
    COGLObject* chosen;
  };
  // Each record is a name count, two depths and the names. In the first case b is nearer by one,
  // 0x7FFFFFFF against 0x80000000; this needs unsigned comparison, as a signed one would make a's
  // depth negative and choose a. A count of -1 yields nothing even though a good record is
  // present. In the last case the second record claims three names but has one, so its depth of 0
  // is ignored and a stays.
  const Case cases[] = {
      {"later nearer", 2, {1, kHalf, kHalf, na, 1, kHalf - 1, kHalf, nb}, b},
      {"tie", 2, {1, kHalf, kHalf, na, 1, kHalf, kHalf, nb}, a},
      {"first name of a record", 1, {2, 5, 9, nb, na}, b},
      {"overflowed", -1, {1, kHalf, kHalf, na}, nullptr},
      {"unknown name", 1, {1, 0, 0, 0xFFFFu}, nullptr},
      {"record past the end", 2, {1, kHalf, kHalf, na, 3, 0, 0, nb}, a},
  };
  for (const Case& c : cases) EXPECT_EQ(view->ChooseHit(c.count, c.records), c.chosen) << c.what;
}

TEST_F(ViewToolsTest, DeletingTheSelectionForgetsItEverywhere) {
  COGLBox* box = AddBox(0, kAimY, 0);
  view->SetSelection(box);
  Command(ID_TOOL_MOVE);
  const int updates = hub->propertiesUpdates;
  view->DeleteSelection();
  EXPECT_EQ(view->scene->objects.size(), 0u);
  EXPECT_EQ(recorder.removed, (std::vector<const void*>{box}));
  EXPECT_EQ(view->selectedItem, nullptr);
  EXPECT_EQ(view->scene->selected, nullptr);
  EXPECT_GT(hub->propertiesUpdates, updates);
  // The tool whose object went returns to Select, and a drag touches nothing.
  Update(ID_TOOL_MOVE);
  EXPECT_EQ(view->toolMode, TOOL_SELECT);
  // Writing the field bypasses the command, so the drag runs in the Move tool with nothing
  // selected.
  view->toolMode = TOOL_MOVE;
  Drag(Centre(), {10, 0});
  EXPECT_EQ(hub->readout, std::string(25, ' '));

  // The scene's only light, the one the fixture made unpickable; it can still be selected
  // directly.
  COGLLight* light = view->scene->lights[0];
  view->SetSelection(light);
  view->DeleteSelection();
  EXPECT_TRUE(view->scene->lights.empty());
  EXPECT_EQ(recorder.removed.back(), light);
  EXPECT_EQ(view->selectedItem, nullptr);
  view->DeleteSelection();  // nothing selected: nothing happens
  // The box and the light make two removals; the empty delete adds none.
  EXPECT_EQ(recorder.removed.size(), 2u);
}

TEST_F(ViewToolsTest, AnItemRemovedBehindTheViewsBackIsNotUsed) {
  view->MakeCurrent();
  auto* spot = new COGLSpotLight(0, kAimY, 0);
  view->ReleaseCurrent();
  view->scene->AddLight(spot);
  view->SetSelection(spot);
  Command(ID_TOOL_ROTATE);
  view->MakeCurrent();
  // Goes straight to the scene, so the view is left to find out by itself that its selected item
  // is gone.
  view->scene->RemoveLight(spot);
  view->ReleaseCurrent();
  EXPECT_FALSE(Update(ID_TOOL_ROTATE).enabled);
  view->toolMode = TOOL_ROTATE;
  Drag(Centre(), {10, 0});
  EXPECT_EQ(view->selectedItem, nullptr);
  EXPECT_EQ(hub->readout, std::string(25, ' '));
  // Taken after the light's own removal, so an equal count means that DeleteSelection removed
  // nothing more.
  const std::size_t removals = recorder.removed.size();
  view->DeleteSelection();
  EXPECT_EQ(recorder.removed.size(), removals) << "nothing is left to delete";
}

}  // namespace
