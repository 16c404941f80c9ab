/*
 * These tests hold the command table against the menus and the keyboard shortcuts. Ids are
 * gathered from the nested menu entries and looked up among the table's rows, and the keys of the
 * rows go into one map, where a second owner of a key is noticed.
 */
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QList>
#include <map>
#include <set>
#include <string>

#include "app/res/CommandTable.h"
#include "app/res/Menus.h"
#include "core/CommandIds.h"

namespace {

// Walks a menu tree depth first. An id of 0 marks an entry without a command and is left out, but
// its items are still visited.
void CollectIds(const CMenuEntry& entry, std::vector<unsigned>& ids) {
  if (entry.id != 0) ids.push_back(entry.id);
  for (const CMenuEntry& item : entry.items) CollectIds(item, ids);
}

TEST(CommandTableTest, IdsAreUniqueAndEveryMenuIdIsDefined) {
  std::set<unsigned> defined;
  for (const CCommandInfo& row : CommandTable()) {
    EXPECT_TRUE(defined.insert(row.id).second) << "duplicate id " << row.id;
    EXPECT_NE(std::string(row.text), "") << row.id;
  }
  std::vector<unsigned> used;
  for (const CMenuEntry& popup : MainMenuPopups()) CollectIds(popup, used);
  for (unsigned resource : {IDR_POPUP_ORTHO, IDR_POPUP_PERSPECTIVE}) {
    ASSERT_NE(ContextMenu(resource), nullptr);
    CollectIds(*ContextMenu(resource), used);
  }
  // A resource that is no context menu gives null, so callers have to test the pointer before
  // using it.
  EXPECT_EQ(ContextMenu(IDR_MAINFRAME), nullptr);
  // Guards the loop below, which would pass without checking anything if no ids had been
  // collected.
  EXPECT_GT(used.size(), 40u);
  for (unsigned id : used) EXPECT_TRUE(defined.count(id)) << "menu id " << id << " undefined";
}

TEST(CommandTableTest, NoTwoCommandsShareAKey) {
  std::map<QKeySequence, unsigned> owners;
  for (const CCommandInfo& row : CommandTable())
    for (const QKeySequence& key : CommandKeys(row)) {
      EXPECT_FALSE(key.isEmpty()) << row.id;
      const auto [it, inserted] = owners.emplace(key, row.id);
      EXPECT_TRUE(inserted) << key.toString().toStdString() << " on " << it->second << " and "
                            << row.id;
    }
  // The accelerator table's keys are all there, undo's two among them.
  EXPECT_EQ(owners.at(QKeySequence("Ctrl+S")), ID_FILE_SAVE);
  EXPECT_EQ(owners.at(QKeySequence("Alt+Backspace")), ID_EDIT_UNDO);
  EXPECT_EQ(owners.at(QKeySequence("Shift+Ins")), ID_EDIT_PASTE);
  EXPECT_EQ(owners.at(QKeySequence("F")), ID_CAMERA_FRAME_SELECTION);
  EXPECT_EQ(owners.at(QKeySequence("Home")), ID_CAMERA_FRAME_ALL);
  // The exact count makes a key that is added or lost fail here, even one not named above.
  EXPECT_EQ(owners.size(), 19u);
}

}  // namespace
