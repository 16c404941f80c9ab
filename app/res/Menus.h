#pragma once
// Menus as data: lists of command ids and submenus. The texts of commands come
// from the command table; only submenus carry a title of their own.
#include <utility>
#include <vector>

// A command, a separator (id 0, no title) or a submenu (a title and items).
struct CMenuEntry {
  CMenuEntry() = default;
  // Implicit, so that a list of ids reads as a menu.
  CMenuEntry(unsigned commandId) : id(commandId) {}
  CMenuEntry(const char* popupTitle, std::vector<CMenuEntry> popupItems)
      : title(popupTitle), items(std::move(popupItems)) {}

  static CMenuEntry Separator() { return {}; }
  static CMenuEntry Popup(const char* title, std::vector<CMenuEntry> items) {
    return {title, std::move(items)};
  }

  unsigned id = 0;
  const char* title = nullptr;
  std::vector<CMenuEntry> items;
};

// The pop-ups of menu 128, in menu bar order.
const std::vector<CMenuEntry>& MainMenuPopups();
// The one pop-up of context menu 145 or 146; null for another id.
const CMenuEntry* ContextMenu(unsigned resourceId);
