// Seeds for tag_fuzzer: one tag of one frame, and two tags of three frames
// with a turn between them.
#include "fuzz/SeedWriter.h"
#include "tests/support/TagBuilder.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const lvxtest::TagPlacement turn = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 0, 0};
  const bool ok =
      lvxfuzz::WriteSeed(argv[1], "one.tag",
                         lvxtest::BuildTagFile({{"tag_head", {lvxtest::kIdentityTag}}})) &&
      lvxfuzz::WriteSeed(
          argv[1], "two.tag",
          lvxtest::BuildTagFile({{"tag_head", {lvxtest::kIdentityTag, turn, lvxtest::kIdentityTag}},
                                 {"tag_rweapon", {turn, lvxtest::kIdentityTag, turn}}}));
  return ok ? 0 : 1;
}
