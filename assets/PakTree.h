#pragma once
// The model folders of an archive as a plain tree: one node per folder level
// below the leading "models/", each carrying the last ".md2" entry that lies
// directly in it (or none) and the first. The tree control and `--info` both
// show it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PakEntry;

class CPakTree {
 public:
  struct Node {
    std::string text;
    PakEntry* entry = nullptr;
    std::vector<std::size_t> children;  // node indices, in insertion order
    std::uint32_t parent = 0;
    // How many directory records the folder's first model lies before entry;
    // all its models lie between them, among others. 32 bits beside parent,
    // it fills what would otherwise be padding.
    std::uint32_t firstModelBack = 0;
    PakEntry* FirstModel() const;
    bool HoldsSeveralModels() const { return firstModelBack != 0; }
  };

  CPakTree();

  // True for a name that BuildTree adds: "model..." ending in "md2".
  // Both comparisons are exact and case-sensitive; there is no check for the dot.
  static bool IsModelEntry(std::string_view name) {
    return name.size() >= 5 && name.starts_with("model") && name.ends_with("md2");
  }
  // True when name is a model entry that AddModelPath gives the same node as
  // folderModel, a model entry it gave a node.
  static bool IsModelInFolderOf(std::string_view name, std::string_view folderModel);
  // Adds the folders of entry's path, name; both must outlive the tree's
  // building (the last name is compared with the next). Entries come in
  // directory order, from one directory.
  void AddModelPath(PakEntry* entry, std::string_view name);
  // Sorts the top level as the tree control sorts it; deeper levels keep
  // their insertion order.
  void SortTopLevel();

  const std::vector<std::size_t>& TopLevel() const { return nodes.front().children; }
  const Node& At(std::size_t node) const { return nodes[node]; }
  std::size_t NodeCount() const { return nodes.size() - 1; }

 private:
  // A folder of the last model's path: where its name ends, and its node.
  struct PathFolder {
    std::size_t end;
    std::size_t node;
  };
  struct IndexSlot {
    std::uint32_t node;  // 0: free, as the root is nobody's child
    std::uint32_t hash;
  };

  std::size_t FindOrInsertChild(std::size_t parent, std::string_view text);
  void GrowIndex();

  std::vector<Node> nodes;  // nodes[0] is the root, with no text
  // Open addressing from (parent, text) to a node, never more than half full.
  std::vector<IndexSlot> childIndex;
  // The last model name with a folder, and that folder's path.
  std::string_view lastName;
  std::vector<PathFolder> lastPath;
};
