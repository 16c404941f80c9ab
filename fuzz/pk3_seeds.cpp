// Seeds for pk3_fuzzer: small zip archives with stored and deflated entries,
// folders, and a model tree.
#include "fuzz/SeedWriter.h"
#include "tests/support/ZipBuilder.h"

int main(int argc, char** argv) {
  using lvxtest::BuildZip;
  using lvxtest::Bytes;
  // Arguments after the first are ignored.
  if (argc < 2) return 2;
  Bytes text(300);
  // Repeating five letters (index 5 is 'a' again) gives 300 bytes that deflate can shrink.
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<std::uint8_t>("abcab"[i % 5]);
  // The folder entry "models/" has no data of its own. A failed write skips the seeds after it and
  // makes the exit code 1.
  const bool written =
      lvxfuzz::WriteSeed(argv[1], "tree.pk3",
                         BuildZip({{"models/", {}},
                                   {"models/a/tris.md2", text},
                                   {"models/a/skin.png", Bytes(40, 7), false},
                                   {"models/b/c/tris.md2", Bytes(20, 1)}})) &&
      lvxfuzz::WriteSeed(argv[1], "empty.pk3", BuildZip({})) &&
      lvxfuzz::WriteSeed(argv[1], "stored.pk3", BuildZip({{"pics/x.pcx", Bytes(9, 3), false}}));
  return written ? 0 : 1;
}
