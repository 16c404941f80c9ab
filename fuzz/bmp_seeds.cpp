// Seeds for bmp_fuzzer: the BMP variants the reader knows, small.
#include "fuzz/SeedWriter.h"

int main(int argc, char** argv) {
  // Exit code 2 means wrong usage; 1 means that a seed could not be written.
  if (argc != 2) return 2;
  using lvxtest::BmpKind;
  bool ok = true;
  for (auto [name, kind] :
       {std::pair{"bgr24.bmp", BmpKind::Bgr24BottomUp},
        std::pair{"topdown.bmp", BmpKind::Bgr24TopDown}, std::pair{"bgra32.bmp", BmpKind::Bgra32},
        std::pair{"palette8.bmp", BmpKind::Palette8}, std::pair{"rle8.bmp", BmpKind::Rle8}}) {
    // WriteSeed stands left of && so that it runs for each variant even after an earlier one
    // failed.
    ok = lvxfuzz::WriteSeed(argv[1], name, lvxtest::BuildBMP(3, 2, lvxtest::PatternPixel, kind)) &&
         ok;
  }
  return ok ? 0 : 1;
}
