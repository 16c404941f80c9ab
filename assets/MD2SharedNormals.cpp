#include "assets/MD2SharedNormals.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct SharedRecord {
  std::weak_ptr<const std::uint8_t> bytes;
  const std::uint8_t* first = nullptr;  // bytes as held: a model is one place in them
  std::weak_ptr<CMD2ComputedNormals> normals;
};

// Never destroyed, so a model freed late in the program's exit still finds it.
std::vector<SharedRecord>& Records() {
  static auto* records = new std::vector<SharedRecord>();
  return *records;
}

void ForgetExpired() {
  std::vector<SharedRecord>& records = Records();
  records.erase(std::remove_if(records.begin(), records.end(),
                               [](const SharedRecord& record) { return record.normals.expired(); }),
                records.end());
}

}  // namespace

void CMD2SharedNormals::Prepare(std::int32_t frameCount, std::int32_t vertexCount,
                                CMD2ComputedNormals::Faces faces,
                                const std::shared_ptr<const std::uint8_t>& bytes) {
  normals.reset();
  ForgetExpired();
  // The same bytes, still held, are the same model: they never change.
  for (const SharedRecord& record : Records())
    if (bytes && record.first == bytes.get() && record.bytes.lock() == bytes) {
      normals = record.normals.lock();
      return;
    }
  normals = std::make_shared<CMD2ComputedNormals>();
  normals->Prepare(frameCount, vertexCount, std::move(faces));
  if (bytes) Records().push_back({bytes, bytes.get(), normals});
}

std::size_t CMD2SharedNormals::SharedCount() {
  ForgetExpired();
  return Records().size();
}
