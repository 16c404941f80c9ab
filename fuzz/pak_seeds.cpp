// Seeds for pak_fuzzer: small archives whose model paths exercise the tree.
#include "fuzz/SeedWriter.h"

// The archive folder is the one argument: exit code 2 means wrong usage, 1 a failed write.
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  using lvxtest::BuildPak;
  // The && chain stops at the first write that fails. The tree entries cover nested folders, a
  // path with backslashes, an empty model and a 56-character name without a folder.
  const bool ok =
      lvxfuzz::WriteSeed(argv[1], "tree.pak",
                         BuildPak({{"models/a/x.md2", {1}},
                                   {"models/a/y.md2", {2}},
                                   {"models/b/c/z.md2", {3}},
                                   {"models\\d\\e.md2", {4}},
                                   {"models/x.md2", {}},
                                   {"models/a/skin.pcx", {5, 6}},
                                   {std::string(56, 'm'), {7}}})) &&
      lvxfuzz::WriteSeed(argv[1], "empty.pak", BuildPak({})) &&
      lvxfuzz::WriteSeed(argv[1], "one.pak", BuildPak({{"pics/colormap.pcx", {0, 1, 2, 3}}}));
  return ok ? 0 : 1;
}
