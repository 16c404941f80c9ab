// Seeds for pcx_fuzzer: small 8-bit pictures with runs, single indices and
// runs that cross row ends.
#include "fuzz/SeedWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const lvxtest::PcxPalette palette = lvxtest::DistinctPalette();
  lvxtest::Bytes stripes;
  for (int i = 0; i < 5 * 3; ++i) stripes.push_back(static_cast<std::uint8_t>(i / 4 * 70));
  const bool ok =
      lvxfuzz::WriteSeed(argv[1], "stripes.pcx", lvxtest::BuildPCX(5, 3, stripes, palette)) &&
      lvxfuzz::WriteSeed(
          argv[1], "runs.pcx",
          lvxtest::BuildRawPCX(7, 2, {0xC5, 7, 0xC0, 9, 0x3F, 0xC9, 0xC1}, palette)) &&
      lvxfuzz::WriteSeed(argv[1], "one.pcx", lvxtest::BuildPCX(1, 1, {200}, palette));
  return ok ? 0 : 1;
}
