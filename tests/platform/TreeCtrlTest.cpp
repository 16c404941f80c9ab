/*
 * Exercises CTreeCtrl both through its item handles and through the Qt model, scroll bar and key
 * events beneath it. The tests build a small tree, change it by one route and read it back by
 * another, so the two views have to agree. Children flattens one level into a string, which lets
 * order and content be checked in a single comparison. Tests that depend on layout or keys show
 * the widget first and wait until it is exposed.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/TreeCtrl.h"

namespace {

// Walks the first child and then its siblings until a null handle, joining the texts with spaces.
// An item without children gives an empty string.
std::string Children(const CTreeCtrl& tree, HTREEITEM parent) {
  std::string text;
  for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr;
       item = tree.GetNextSiblingItem(item)) {
    text += (text.empty() ? "" : " ") + tree.GetItemText(item);
  }
  return text;
}

TEST(TreeCtrlTest, InsertPositionsAndSiblingWalks) {
  CTreeCtrl tree;
  HTREEITEM b = tree.InsertItem("b");
  HTREEITEM d = tree.InsertItem("d", TVI_ROOT, TVI_LAST);
  tree.InsertItem("a", TVI_ROOT, TVI_FIRST);
  // An item handle as the third argument means insert right after that item, so c lands between b
  // and d.
  HTREEITEM c = tree.InsertItem("c", TVI_ROOT, b);
  EXPECT_EQ(Children(tree, TVI_ROOT), "a b c d");
  EXPECT_EQ(tree.GetRootItem(), tree.GetChildItem(TVI_ROOT));
  // A walk that is interrupted by an insertion still sees the new order.
  EXPECT_EQ(tree.GetNextSiblingItem(b), c);
  // The sibling of b was looked up just before. An order remembered from that walk would still
  // answer c here.
  tree.InsertItem("bb", TVI_ROOT, b);
  EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(b)), "bb");
  EXPECT_EQ(tree.GetNextSiblingItem(d), nullptr);
  tree.InsertItem("c1", c);
  tree.InsertItem("c2", c);
  EXPECT_EQ(Children(tree, c), "c1 c2");
  EXPECT_EQ(tree.GetChildItem(d), nullptr);
}

TEST(TreeCtrlTest, ItemsKeepDataAndTheirTextsByteForByte) {
  CTreeCtrl tree;
  // The byte 0xff never occurs in UTF-8, so a text kept only as a decoded string could not give
  // these bytes back.
  const std::string bytes = "name\xff\x01";
  HTREEITEM item = tree.InsertItem(bytes);
  EXPECT_EQ(tree.GetItemText(item), bytes);
  EXPECT_EQ(tree.GetItemData(item), 0u);
  int target = 0;
  EXPECT_TRUE(tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(&target)));
  EXPECT_EQ(tree.GetItemData(item), reinterpret_cast<DWORD_PTR>(&target));
  tree.SelectItem(item);
  EXPECT_EQ(tree.GetSelectedItem(), item);
  EXPECT_TRUE(tree.DeleteAllItems());
  EXPECT_EQ(tree.GetRootItem(), nullptr);
}

// The widget reads the shown text through its model: it must be the item's
// text, and a changed text must reach the view.
TEST(TreeCtrlTest, TheWidgetShowsTheTextAndLearnsOfItsChanges) {
  CTreeCtrl tree;
  HTREEITEM parent = tree.InsertItem("parent");
  HTREEITEM item = tree.NewItem("caf\xc3\xa9", 7);
  tree.AddChildItems(parent, {item});
  // The inner index is the first top-level row, parent; the outer one is its first child.
  const QModelIndex index = tree.model()->index(0, 0, tree.model()->index(0, 0));
  EXPECT_EQ(tree.model()->data(index).toString(), QString::fromUtf8("caf\xc3\xa9"));
  EXPECT_EQ(tree.GetItemData(item), 7u);
  // The spy has to be connected before the text changes, as it records only signals sent after
  // that.
  QSignalSpy changed(tree.model(), &QAbstractItemModel::dataChanged);
  EXPECT_TRUE(tree.SetItemText(item, "renamed"));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(tree.model()->data(index).toString(), "renamed");
  // Goes round SetItemText and writes to the widget item directly; GetItemText must still return
  // the new text.
  CTreeCtrl::Item(item)->setText(0, "from the widget");
  EXPECT_EQ(tree.GetItemText(item), "from the widget");
  // Bytes that are not UTF-8 (an old archive's names) read as Windows-1252.
  EXPECT_TRUE(tree.SetItemText(item, "caf\xe9 \x93q\x94"));
  EXPECT_EQ(tree.model()->data(index).toString(),
            QString::fromUtf8("caf\xc3\xa9 \xe2\x80\x9cq\xe2\x80\x9d"));
  // Decoding is for display only: the original bytes come back unchanged.
  EXPECT_EQ(tree.GetItemText(item), "caf\xe9 \x93q\x94");
}

TEST(TreeCtrlTest, ALongNameIsShownWholeAndTheTreeScrollsSideways) {
  CTreeCtrl tree;
  tree.resize(120, 100);
  tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  HTREEITEM item = tree.InsertItem("short");
  QCoreApplication::processEvents();
  EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0);
  EXPECT_GE(tree.columnWidth(0), tree.viewport()->width());  // a selection spans the tree
  // Fifty wide letters, meant to need far more room than the widget's 120 pixels.
  const std::string name(50, 'W');
  tree.SetItemText(item, name);
  // Gives the event loop time to lay the column out again before it is measured.
  QTest::qWait(50);
  const QRect shown = tree.visualItemRect(CTreeCtrl::Item(item));
  EXPECT_GE(shown.width(), tree.fontMetrics().horizontalAdvance(QString::fromStdString(name)));
  EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);
}

// Children from a source are made once, on the first of: the user opening the
// item, Expand, a walk of its children or an insertion below it.
TEST(TreeCtrlTest, ChildrenFromASourceAreMadeOnceOnFirstNeed) {
  CTreeCtrl tree;
  int made = 0;
  // The source runs long after this helper has returned, so it holds its own copy of text. The
  // counter is shared by reference, so all three sources add to the same number.
  const auto lazy = [&](const std::string& text) {
    HTREEITEM item = CTreeCtrl::NewItem(text);
    CTreeCtrl::SetChildSource(item, [&made, text] {
      ++made;
      return std::vector<HTREEITEM>{CTreeCtrl::NewItem(text + "1", 1),
                                    CTreeCtrl::NewItem(text + "2")};
    });
    return item;
  };
  HTREEITEM a = lazy("a");
  HTREEITEM b = lazy("b");
  HTREEITEM c = lazy("c");
  tree.AddChildItems(TVI_ROOT, {a, b, c});
  tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
  EXPECT_EQ(made, 0);
  // The item must report children while its source has not run, or the user would have nothing to
  // open. Running it here would also spoil the count of 1 below.
  EXPECT_TRUE(tree.model()->hasChildren(tree.model()->index(0, 0)));

  tree.SelectItem(a);
  QTest::keyClick(&tree, Qt::Key_Right);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(CTreeCtrl::Item(a)->isExpanded());
  EXPECT_EQ(Children(tree, a), "a1 a2");
  QTest::keyClick(&tree, Qt::Key_Down);
  EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "a1");
  EXPECT_EQ(tree.GetItemData(tree.GetSelectedItem()), 1u);
  CTreeCtrl::Item(a)->setExpanded(false);
  CTreeCtrl::Item(a)->setExpanded(true);
  EXPECT_EQ(made, 1);

  // The source has to run before the insertion is placed: b1 and b2 come first and b3 is appended
  // after them.
  tree.InsertItem("b3", b);
  EXPECT_EQ(Children(tree, b), "b1 b2 b3");
  EXPECT_TRUE(tree.Expand(c));
  EXPECT_EQ(Children(tree, c), "c1 c2");
  // Three items and one run each, although a was reopened and the children of all three were
  // walked.
  EXPECT_EQ(made, 3);
}

TEST(TreeCtrlTest, SortChildrenSortsOneLevelIgnoringCaseFirst) {
  CTreeCtrl tree;
  HTREEITEM z = tree.InsertItem("zeta");
  tree.InsertItem("b");
  tree.InsertItem("Alpha");
  tree.InsertItem("B");
  tree.InsertItem("y", z);
  tree.InsertItem("x", z);
  EXPECT_TRUE(tree.SortChildren(TVI_ROOT));
  // Without case b and B are equal, and the tie puts the capital first although b was inserted
  // before it.
  EXPECT_EQ(Children(tree, TVI_ROOT), "Alpha B b zeta");
  EXPECT_EQ(Children(tree, z), "y x");
  tree.SortChildren(z);
  EXPECT_EQ(Children(tree, z), "x y");
}

}  // namespace
