#pragma once
// Zip (".pk3") archives written with libzip, in memory, and small byte
// surgery on them for broken-archive fixtures.
#include <string>
#include <vector>

#include "tests/support/FileBuilders.h"

namespace lvxtest {

struct ZipItem {
  std::string name;  // a name ending in "/" is a folder entry
  Bytes data;
  bool deflate = true;
};
Bytes BuildZip(const std::vector<ZipItem>& items);
// Replaces every occurrence of `from` by `to` (of the same length), as in the
// local and the central headers of a name.
void ReplaceBytes(Bytes& bytes, const std::string& from, const std::string& to);
// Offset of the central directory's first record and of the end record.
std::size_t ZipCentralDirectory(const Bytes& zip);
std::size_t ZipEndRecord(const Bytes& zip);

}  // namespace lvxtest
