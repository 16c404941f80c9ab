#pragma once
// The most-recently-used file list kept in the profile under
// "Recent File List" / "File1".."FileN", newest first.
#include <string>
#include <vector>

class CRecentFileList {
 public:
  explicit CRecentFileList(int size = 4, std::string section = "Recent File List");

  void ReadList();
  void WriteList() const;
  // Puts path first; an entry already in the list moves up instead of doubling.
  // Each change is written at once, unless writes are held.
  void Add(const std::string& path);
  void Remove(int index);
  // While held, changes stay in memory; the release writes them, once.
  void HoldWrites() { held = true; }
  void ReleaseWrites();
  int GetSize() const { return size; }
  const std::vector<std::string>& Entries() const { return entries; }

 private:
  void Changed();

  int size;
  std::string section;
  std::vector<std::string> entries;
  bool held = false;
  bool unwritten = false;
};
