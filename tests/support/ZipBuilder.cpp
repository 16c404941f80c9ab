/*
 * Builds zip archives in memory through libzip, then finds or patches bytes in finished ones.
 * BuildZip adds the items to an archive over a memory buffer and reads that buffer back once
 * closing has written it. ReplaceBytes keeps the length, so offsets from ZipEndRecord and
 * ZipCentralDirectory still hold after a patch.
 */
#include "tests/support/ZipBuilder.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace lvxtest {

Bytes BuildZip(const std::vector<ZipItem>& items) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
  if (archive == nullptr) throw std::runtime_error("zip: cannot start an archive");
  // zip_close drops the archive's reference to the source; this extra one keeps the buffer alive
  // for reading back.
  zip_source_keep(buffer);
  for (const ZipItem& item : items) {
    zip_int64_t index = -1;
    if (!item.name.empty() && item.name.back() == '/') {
      index = zip_dir_add(archive, item.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // The final 0 leaves ownership with the caller: libzip reads the bytes during zip_close, so
      // items must live until then.
      zip_source_t* data = zip_source_buffer(archive, item.data.data(), item.data.size(), 0);
      index = zip_file_add(archive, item.name.c_str(), data, ZIP_FL_ENC_UTF_8);
      if (index < 0) zip_source_free(data);
    }
    if (index < 0) throw std::runtime_error("zip: cannot add " + item.name);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                             item.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
  }
  if (zip_close(archive) != 0) throw std::runtime_error("zip: cannot write the archive");
  Bytes bytes;
  zip_stat_t stat;
  if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
    bytes.resize(stat.size);
    if (zip_source_read(buffer, bytes.data(), bytes.size()) != static_cast<zip_int64_t>(stat.size))
      bytes.clear();
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  zip_error_fini(&error);
  return bytes;
}

void ReplaceBytes(Bytes& bytes, const std::string& from, const std::string& to) {
  if (from.size() != to.size() || from.empty()) throw std::invalid_argument("ReplaceBytes");
  for (auto at = bytes.begin();
       (at = std::search(at, bytes.end(), from.begin(), from.end())) != bytes.end();)
    at = std::copy(to.begin(), to.end(), at);
}

std::size_t ZipEndRecord(const Bytes& zip) {
  // An end record without a comment takes 22 bytes; searching backwards also finds one followed by
  // a comment.
  for (std::size_t at = zip.size() >= 22 ? zip.size() - 22 : 0; at + 4 <= zip.size(); --at) {
    if (std::memcmp(&zip[at], "PK\x05\x06", 4) == 0) return at;
    // at is unsigned, so decrementing it past 0 would wrap around.
    if (at == 0) break;
  }
  throw std::runtime_error("zip: no end record");
}

std::size_t ZipCentralDirectory(const Bytes& zip) {
  const std::size_t end = ZipEndRecord(zip);
  // Little-endian: bytes 10 02 00 00 give 0x210.
  return zip[end + 16] | (zip[end + 17] << 8) | (zip[end + 18] << 16) |
         (static_cast<std::size_t>(zip[end + 19]) << 24);
}

}  // namespace lvxtest
