#pragma once
// The model folders of an archive as a plain tree: one node per folder level
// below the leading "models/", each carrying the last ".md2" entry that lies
// directly in it (or none). The tree control and `--info` both show it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct PakEntry;

class CPakTree {
 public:
  struct Node {
    std::string text;
    PakEntry* entry = nullptr;
    std::vector<std::size_t> children;  // node indices, in insertion order
  };

  CPakTree();

  // True for a name that BuildTree adds: "model..." ending in "md2".
  static bool IsModelEntry(std::string_view name);
  // Adds the folders of entry's path, name; both must outlive the tree (the
  // look-up keys point into the name).
  void AddModelPath(PakEntry* entry, std::string_view name);
  // Sorts the top level as the tree control sorts it; deeper levels keep
  // their insertion order.
  void SortTopLevel();

  const std::vector<std::size_t>& TopLevel() const { return nodes.front().children; }
  const Node& At(std::size_t node) const { return nodes[node]; }
  std::size_t NodeCount() const { return nodes.size() - 1; }

 private:
  struct Key {
    std::size_t parent;
    std::string_view text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  std::size_t FindOrInsertChild(std::size_t parent, std::string_view text);

  std::vector<Node> nodes;  // nodes[0] is the root, with no text
  std::unordered_map<Key, std::size_t, KeyHash> childIndex;
  std::string_view lastFolder;  // the path up to the last model's file name
  std::size_t lastFolderNode = 0;
  // The folders of the last model's path, outermost first, with their nodes.
  std::vector<std::pair<std::string_view, std::size_t>> lastPath;
};
