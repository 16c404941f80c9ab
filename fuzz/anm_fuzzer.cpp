// Feeds animation lists to the reader for a model of 200 frames and checks
// that every record it keeps lies within the frames.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "assets/MD2AnmFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lvxfuzz::QuietEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::int32_t kFrames = 200;
  const CMD2AnmList list =
      ParseMD2Anm(std::string_view(reinterpret_cast<const char*>(data), size), kFrames);
  for (const CMD2AnmRecord& record : list.records)
    if (record.first < 0 || record.count < 1 || record.first + record.count > kFrames ||
        record.name.empty() || !(record.fps >= 0.0f))
      std::abort();
  return 0;
}
