#pragma once
// A model's triangles as one mesh of a glTF document, where and as large as
// the program draws it (its object's transform with the model's axis swap and
// ground offset): vertices split where a position carries two texture
// coordinates, the first frame as the base shape and one morph target per
// frame, named after the frames. Any model object can be added this way, so
// that several go into one document.
#include <cstdint>
#include <string>

class CGltfDocument;
class COGLMD2;
struct CMD2Attachment;

// The most frames a model may have to be exported: the animations' weights
// are indexed by key times frames in 32 bits.
constexpr std::int32_t kMaxExportFrames = 65535;
// The most bytes of vertex data one mesh may put into the buffer.
constexpr std::int64_t kMaxExportBytes = std::int64_t{1} << 30;

struct CGltfMeshResult {
  int mesh = -1;  // -1 when the model cannot be exported, with error saying why
  std::int32_t targets = 0;
  std::string error;
};

CGltfMeshResult AddModelMesh(CGltfDocument& document, COGLMD2& model, int material);

// An attachment of body as a mesh of its own with the body's morph targets:
// for every frame of the body the attachment's frame (the same one when it
// has as many, else its first) carried by its tag and placed as the body is.
CGltfMeshResult AddAttachmentMesh(CGltfDocument& document, COGLMD2& body,
                                  const CMD2Attachment& attachment, int material);
