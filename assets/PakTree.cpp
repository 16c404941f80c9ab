#include "assets/PakTree.h"

#include <cstring>

#include "assets/OGLPakFile.h"
#include "platform/TextOrder.h"

namespace {
constexpr std::size_t kModelsPrefix = 7;  // "models/"
constexpr std::size_t kRoot = 0;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }
}  // namespace

CPakTree::CPakTree() : nodes(1) {}

bool CPakTree::IsModelEntry(std::string_view name) {
  // Both comparisons are exact and case-sensitive; there is no check for the dot.
  return name.size() >= 5 && name.substr(0, 5) == "model" && name.substr(name.size() - 3) == "md2";
}

std::size_t CPakTree::KeyHash::operator()(const Key& key) const {
  return std::hash<std::string_view>()(key.text) ^ (key.parent * 0x9E3779B97F4A7C15ull);
}

void CPakTree::AddModelPath(PakEntry* entry, std::string_view name) {
  // Archives list a folder's files together: the folder of the last model is
  // most often this one's too.
  std::size_t folderEnd = name.size();
  while (folderEnd > 0 && !IsSeparator(name[folderEnd - 1])) --folderEnd;
  const std::string_view folder = name.substr(0, folderEnd);
  if (!folder.empty() && folder == lastFolder) {
    nodes[lastFolderNode].entry = entry;
    return;
  }
  std::size_t parent = kRoot;
  // Every component up to the last separator is a folder; the file itself
  // gets no node: its folder carries it. The folders this path shares with
  // the last one are known without a look-up.
  std::size_t depth = 0;
  bool shared = true;
  for (std::size_t p = kModelsPrefix; p < name.size(); ++depth) {
    std::size_t end = p;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    if (end == name.size()) break;
    const std::string_view component = name.substr(p, end - p);
    shared = shared && depth < lastPath.size() && lastPath[depth].first == component;
    if (shared) {
      parent = lastPath[depth].second;
    } else {
      parent = FindOrInsertChild(parent, component);
      lastPath.resize(depth);
      lastPath.emplace_back(component, parent);
    }
    p = end + 1;
  }
  if (parent == kRoot) return;
  nodes[parent].entry = entry;
  lastFolder = folder;
  lastFolderNode = parent;
}

std::size_t CPakTree::FindOrInsertChild(std::size_t parent, std::string_view text) {
  // Siblings are found by a map from (parent, text) rather than by walking
  // them, which made large archives quadratic.
  const auto [found, inserted] = childIndex.try_emplace(Key{parent, text}, nodes.size());
  if (!inserted) return found->second;
  nodes.push_back(Node{std::string(text), nullptr, {}});
  nodes[parent].children.push_back(found->second);
  return found->second;
}

void CPakTree::SortTopLevel() {
  std::vector<std::size_t>& top = nodes.front().children;
  std::vector<std::string> texts;
  texts.reserve(top.size());
  for (std::size_t node : top) texts.push_back(nodes[node].text);
  std::vector<std::size_t> sorted;
  sorted.reserve(top.size());
  for (std::size_t i : TreeSortOrder(texts)) sorted.push_back(top[i]);
  top = std::move(sorted);
}
