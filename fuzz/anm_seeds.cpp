// Seeds for anm_fuzzer: a body's list with comments, tabs and overlapping
// ranges, and one of broken lines.
#include <string>

#include "fuzz/SeedWriter.h"

namespace {
lvxtest::Bytes Text(const std::string& text) { return lvxtest::Bytes(text.begin(), text.end()); }
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const bool ok = lvxfuzz::WriteSeed(argv[1], "body.anm",
                                     Text("// body\nstand0\t0 39 10\n walk0  40\t51 15 // walk\n"
                                          "dead1 150 150 10\ndeath1 140 150 10\nstand0 1 2 3")) &&
                  lvxfuzz::WriteSeed(argv[1], "broken.anm",
                                     Text("a -1 5 10\nb 5 1 10\nc 0 999 10\nd 0 1\ne 0 1 nan\r\n"));
  return ok ? 0 : 1;
}
