/*
 * Keeps recent paths in memory and mirrors them to numbered profile entries. Add and Remove edit
 * the vector and then go through Changed, which writes the whole list or, while writes are held,
 * marks it for ReleaseWrites. ReadList replaces what is in memory, so it belongs before the first
 * change.
 */
#include "platform/RecentFileList.h"

#include <algorithm>
#include <filesystem>

#include "platform/Profile.h"

namespace {
std::string EntryName(int i) { return "File" + std::to_string(i + 1); }

std::string Absolute(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}
}  // namespace

CRecentFileList::CRecentFileList(int size, std::string section)
    : size(std::max(1, size)), section(std::move(section)) {}

void CRecentFileList::ReadList() {
  entries.clear();
  for (int i = 0; i < size; ++i) {
    const std::string path = GetProfileString(section, EntryName(i));
    if (!path.empty()) entries.push_back(path);
  }
}

void CRecentFileList::WriteList() const {
  std::vector<std::pair<std::string, std::string>> named;
  // All size slots are written, with empty text past the end, so that names left from a longer
  // list do not come back: with size 4 and two entries, File3 and File4 become empty, and ReadList
  // skips them.
  for (int i = 0; i < size; ++i)
    named.emplace_back(EntryName(i),
                       i < static_cast<int>(entries.size()) ? entries[i] : std::string());
  WriteProfileStrings(section, named);
}

void CRecentFileList::Add(const std::string& path) {
  const std::string full = Absolute(path);
  entries.erase(std::remove(entries.begin(), entries.end(), full), entries.end());
  entries.insert(entries.begin(), full);
  if (static_cast<int>(entries.size()) > size) entries.resize(size);
  Changed();
}

void CRecentFileList::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  entries.erase(entries.begin() + index);
  Changed();
}

void CRecentFileList::Changed() {
  if (held)
    unwritten = true;
  else
    WriteList();
}

void CRecentFileList::ReleaseWrites() {
  held = false;
  if (unwritten) WriteList();
  unwritten = false;
}
