// Feeds MD2 models to the reader, then plays and draws what it accepted, from
// its GL commands or its triangle list, with table or computed normals. An
// input that starts with "PACK" is taken as a pak archive whose entries are
// loaded as models (their skins looked up in the same archive), and one that
// starts like a zip file the same as a pk3 archive; anything else
// is one model read from memory. No GL context is current, so the GL calls
// go nowhere while every vertex is still decoded.
#include <cstdint>
#include <cstring>
#include <vector>

#include "assets/OGLPakFile.h"
#include "fuzz/FuzzSupport.h"
#include "scene/OGLMD2.h"

namespace {

constexpr int kMostEntries = 8;

void Exercise(COGLMD2& model) {
  if (!model.loaded) return;
  for (const auto& animation : model.animations) {
    model.SetAnimation(animation.get());
    for (float speed : {0.125f, 1.0f, 3.5f}) {
      model.speed = speed;
      model.loop = speed < 1.0f;
      for (int step = 0; step < 4; ++step) {
        model.Animate();
        model.Render(RENDER_MATERIAL);
      }
    }
  }
  model.RenderForPick();
  model.RenderSelection();
  (void)model.GetFrameName(model.frameCount - 1);
}

void ReadFromMemory(const std::uint8_t* data, std::size_t size) {
  COGLMD2 model;
  model.folder = "/nonexistent-lvx-fuzz/";  // skins are never found on disk
  model.loaded = model.ReadFromMemory(std::vector<std::uint8_t>(data, data + size));
  Exercise(model);
}

// A pak, or a zip-format pk3 whose entries are inflated and checksummed.
void ReadFromArchive(const std::uint8_t* data, std::size_t size, const char* name) {
  COGLPakFile pak;
  if (!pak.Open(lvxfuzz::WriteScratchFile(name, data, size))) return;
  for (std::int32_t i = 0; i < pak.entryCount && i < kMostEntries; ++i) {
    COGLMD2 model;
    model.LoadFromPak(&pak, &pak.directory[i]);
    Exercise(model);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lvxfuzz::QuietEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= 4 && std::memcmp(data, "PACK", 4) == 0)
    ReadFromArchive(data, size, "input.pak");
  else if (size >= 4 && std::memcmp(data, "PK\x03\x04", 4) == 0)
    ReadFromArchive(data, size, "input.pk3");
  else
    ReadFromMemory(data, size);
  return 0;
}
