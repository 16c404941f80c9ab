#include "assets/PakTree.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "assets/OGLPakFile.h"
#include "platform/TextOrder.h"

namespace {
constexpr std::size_t kModelsPrefix = 7;  // "models/"
constexpr std::size_t kRoot = 0;
constexpr std::size_t kFirstIndexSize = 256;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Words are read with their first byte lowest.
static_assert(std::endian::native == std::endian::little);

std::uint64_t Word(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// 0x80 in each byte of word that is a separator, and nothing elsewhere (the
// exact zero-byte test on word xor the separator in every byte).
std::uint64_t SeparatorBytes(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const auto zeroBytes = [](std::uint64_t w) { return ~(((w & kLow7) + kLow7) | w | kLow7); };
  return zeroBytes(word ^ (kOnes * '/')) | zeroBytes(word ^ (kOnes * '\\'));
}

// The first separator of name at index from or later; there is one before limit.
std::size_t NextSeparator(std::string_view name, std::size_t from, std::size_t limit) {
  for (; from + 8 <= limit; from += 8) {
    const std::uint64_t marks = SeparatorBytes(Word(name.data() + from));
    if (marks != 0) return from + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
  }
  while (!IsSeparator(name[from])) ++from;
  return from;
}

// Folder names are short: FNV-1a over their bytes, started from the parent.
std::uint32_t ChildHash(std::size_t parent, std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325ull ^ (parent * 0x9E3779B97F4A7C15ull);
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// How many leading bytes a and b have in common, compared a word at a time.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  const std::size_t limit = std::min(a.size(), b.size());
  std::size_t at = 0;
  for (; at + 8 <= limit; at += 8) {
    const std::uint64_t x = Word(a.data() + at), y = Word(b.data() + at);
    if (x != y) {
      // The first differing byte is the lowest one.
      return at + static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;
    }
  }
  while (at < limit && a[at] == b[at]) ++at;
  return at;
}

// Where the folders of a model name end: after its last separator past the
// prefix, or at the prefix when it has none there. Found a word at a time
// from the end, as the file name is most of the bytes walked.
std::size_t FolderEnd(std::string_view name) {
  std::size_t end = name.size();
  for (; end >= kModelsPrefix + 8; end -= 8) {
    const std::uint64_t marks = SeparatorBytes(Word(name.data() + end - 8));
    if (marks != 0) return end - 8 + static_cast<std::size_t>(64 - std::countl_zero(marks)) / 8;
  }
  while (end > kModelsPrefix && !IsSeparator(name[end - 1])) --end;
  return end;
}
}  // namespace

PakEntry* CPakTree::Node::FirstModel() const { return entry - firstModelBack; }

CPakTree::CPakTree() : nodes(1), childIndex(kFirstIndexSize, IndexSlot{0, 0}) {}

bool CPakTree::IsModelInFolderOf(std::string_view name, std::string_view folderModel) {
  if (!IsModelEntry(name)) return false;
  // A node is the sequence of folders after the prefix, whichever separators
  // part them.
  const std::size_t end = FolderEnd(name);
  if (end == kModelsPrefix || end != FolderEnd(folderModel)) return false;
  for (std::size_t i = kModelsPrefix; i < end; ++i) {
    if (name[i] != folderModel[i] && !(IsSeparator(name[i]) && IsSeparator(folderModel[i])))
      return false;
  }
  return true;
}

void CPakTree::AddModelPath(PakEntry* entry, std::string_view name) {
  // Every component after the prefix and up to the last separator is a
  // folder; the file itself gets no node: its folder carries it.
  const std::size_t folderEnd = FolderEnd(name);
  if (folderEnd == kModelsPrefix) return;
  // Archives list a folder's files together: the folders this path shares
  // byte for byte with the last model's are known without a look-up, and
  // most often its whole folder is.
  const std::size_t common = CommonPrefix(name, lastName);
  std::size_t shared = 0;
  while (shared < lastPath.size() && lastPath[shared].end < common) ++shared;
  lastPath.resize(shared);
  std::size_t parent = shared > 0 ? lastPath.back().node : kRoot;
  for (std::size_t p = shared > 0 ? lastPath.back().end + 1 : kModelsPrefix; p < folderEnd;) {
    const std::size_t end = NextSeparator(name, p, folderEnd);
    parent = FindOrInsertChild(parent, name.substr(p, end - p));
    lastPath.push_back(PathFolder{end, parent});
    p = end + 1;
  }
  Node& node = nodes[parent];
  if (node.entry != nullptr) node.firstModelBack += static_cast<std::uint32_t>(entry - node.entry);
  node.entry = entry;
  lastName = name;
}

std::size_t CPakTree::FindOrInsertChild(std::size_t parent, std::string_view text) {
  // Siblings are found through the index rather than by walking them, which
  // made large archives quadratic.
  const std::uint32_t hash = ChildHash(parent, text);
  const std::size_t mask = childIndex.size() - 1;
  std::size_t slot = hash & mask;
  for (; childIndex[slot].node != 0; slot = (slot + 1) & mask) {
    if (childIndex[slot].hash != hash) continue;
    const Node& node = nodes[childIndex[slot].node];
    if (node.parent == parent && node.text == text) return childIndex[slot].node;
  }
  const std::size_t child = nodes.size();
  nodes.push_back(Node{std::string(text), nullptr, {}, static_cast<std::uint32_t>(parent)});
  nodes[parent].children.push_back(child);
  childIndex[slot] = IndexSlot{static_cast<std::uint32_t>(child), hash};
  if (2 * nodes.size() > childIndex.size()) GrowIndex();
  return child;
}

void CPakTree::GrowIndex() {
  std::vector<IndexSlot> grown(2 * childIndex.size(), IndexSlot{0, 0});
  const std::size_t mask = grown.size() - 1;
  for (const IndexSlot& used : childIndex) {
    if (used.node == 0) continue;
    std::size_t slot = used.hash & mask;
    while (grown[slot].node != 0) slot = (slot + 1) & mask;
    grown[slot] = used;
  }
  childIndex = std::move(grown);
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
