#pragma once
// A model's worked-out normals (CMD2ComputedNormals), shared by the copies of
// a model that share its bytes: what one copy judged or worked out for a
// frame, the others use, and the record goes with the last of them.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "assets/MD2Normals.h"

class CMD2SharedNormals {
 public:
  // As CMD2ComputedNormals::Prepare, for the model held in bytes; faces must
  // not depend on the copy that asks, as any copy may call it.
  void Prepare(std::int32_t frameCount, std::int32_t vertexCount, CMD2ComputedNormals::Faces faces,
               const std::shared_ptr<const std::uint8_t>& bytes);
  const std::array<float, 3>* ForFrame(std::int64_t index, const std::uint8_t* frame) {
    return normals ? normals->ForFrame(index, frame) : nullptr;
  }
  // Lets go of the record; the other copies keep it.
  void Clear() { normals.reset(); }

  // The records shared now, over all models.
  static std::size_t SharedCount();

 private:
  std::shared_ptr<CMD2ComputedNormals> normals;
};
