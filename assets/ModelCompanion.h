#pragma once
// Files that belong to a model and lie beside it under its own name with
// another extension (NAME.anm, NAME.tag beside NAME.md2), in its folder or in
// the archive it came from.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class COGLPakFile;

// The model's path or entry name with its extension replaced by extension
// (given with its dot).
std::string CompanionName(const std::string& model, const std::string& extension);

struct CCompanionRead {
  std::optional<std::vector<std::uint8_t>> bytes;  // nothing when absent or refused
  std::string refusal;  // why a companion that exists was not read; empty otherwise
};

// The companion's bytes: from the archive pak when the model is one of its
// entries, else from the file beside the model (a regular file only). One
// larger than maxBytes, or that cannot be read whole, is refused.
CCompanionRead ReadModelCompanion(const std::string& model, COGLPakFile* pak,
                                  const std::string& extension, std::size_t maxBytes);
