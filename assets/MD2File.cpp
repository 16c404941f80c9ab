#include "assets/MD2File.h"

#include <sys/types.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <unordered_map>

#include "assets/OGLPakFile.h"
#include "platform/OutsideFile.h"

namespace {

constexpr const char* kNotAModel = "Not a valid MD2 File";
constexpr const char* kTooLarge = "The model is larger than 64 MB";
static_assert(kMaxFileBytes == std::int64_t{64} << 20, "the message names the limit");

// A zero size succeeds without touching the file; a short read counts as failure.
bool ReadAt(std::FILE* file, std::int64_t position, void* buffer, std::size_t size) {
  if (size == 0) return true;
  return fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0 &&
         std::fread(buffer, 1, size, file) == size;
}

// Failure gives 0, which ReadFromFile then refuses as too short for a header. The file position is
// left at the end; ReadAt seeks before it reads.
std::int64_t FileSize(std::FILE* file) {
  if (fseeko(file, 0, SEEK_END) != 0) return 0;
  const off_t size = ftello(file);
  return size < 0 ? 0 : size;
}

// A NUL-terminated name that may fill its field without a terminator. Every
// frame's name is read at load: a plain loop beats a call per name.
std::string_view FieldText(const std::uint8_t* field, std::size_t size) {
  const char* text = reinterpret_cast<const char*>(field);
  std::size_t length = 0;
  while (length < size && text[length] != '\0') ++length;
  return std::string_view(text, length);
}

// The bytes of the models read to be shared, by their hash. Never destroyed,
// so a model freed late in the program's exit still finds it.
struct CHeldBytes {
  std::weak_ptr<const std::uint8_t> bytes;
  std::int64_t size;
};
std::unordered_multimap<std::size_t, CHeldBytes>& HeldBytes() {
  static auto* held = new std::unordered_multimap<std::size_t, CHeldBytes>();
  return *held;
}

// The bytes of a model held already that equal data, else data, from now on
// held itself.
std::shared_ptr<const std::uint8_t> SharedCopy(std::shared_ptr<const std::uint8_t> data,
                                               std::int64_t size) {
  const std::size_t hash = std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(data.get()), static_cast<std::size_t>(size)));
  auto [at, end] = HeldBytes().equal_range(hash);
  while (at != end) {
    std::shared_ptr<const std::uint8_t> held = at->second.bytes.lock();
    if (!held) {
      at = HeldBytes().erase(at);
      continue;
    }
    if (at->second.size == size &&
        std::memcmp(held.get(), data.get(), static_cast<std::size_t>(size)) == 0)
      return held;
    ++at;
  }
  HeldBytes().emplace(hash, CHeldBytes{data, size});
  return data;
}

}  // namespace

bool CMD2File::ReadFromPath(const std::string& path) {
  if (path.empty()) return Refuse("Invalid filename.", true);
  CLoadFailure opening;
  std::FILE* file = OpenOutsideFile(path, opening);
  if (file == nullptr) return Refuse(std::move(opening), true);
  const bool read = ReadFromFile(file, 0, FileSize(file));
  std::fclose(file);
  if (!read) failure.path = path;
  return read;
}

bool CMD2File::ReadFromPak(COGLPakFile& pak, const PakEntry& entry) {
  std::FILE* handle = pak.AcquireFile();
  if (handle == nullptr) return Refuse(pak.LastFailure(), true);
  // An entry reaching past the archive cannot hold the model it claims.
  bool read = pak.IsEntryInside(entry) ? ReadFromFile(handle, entry.filePos, entry.fileLen)
                                       : Refuse(kNotAModel);
  // A read that fails for want of bytes says why the archive gave none.
  if (!read && readFailed && !pak.LastFailure().IsEmpty()) read = Refuse(pak.LastFailure(), true);
  pak.ReleaseFile(handle);
  if (!read && failure.path.empty()) {
    failure.path = pak.path;
    failure.entry = pak.EntryName(entry);
  }
  return read;
}

bool CMD2File::ReadFromFile(std::FILE* file, std::int64_t base, std::int64_t modelSize) {
  std::uint8_t headerBytes[kMD2HeaderSize];
  if (modelSize < kMD2HeaderSize) return Refuse(kNotAModel);
  if (!ReadAt(file, base, headerBytes, sizeof headerBytes)) {
    Refuse(kNotAModel);
    readFailed = true;
    return false;
  }
  // The header is checked before the rest is read, so a file that is no
  // model never costs a buffer of its size.
  const MD2Header claimed = DecodeMD2Header(headerBytes);
  if (!HasMD2Identity(claimed) || !IsMD2LayoutInside(claimed, modelSize)) return Refuse(kNotAModel);
  if (modelSize > kMaxFileBytes) return Refuse(kTooLarge);
  std::shared_ptr<std::uint8_t> data(new (std::nothrow) std::uint8_t[modelSize],
                                     std::default_delete<std::uint8_t[]>());
  if (!data) return Refuse("Out of memory");
  std::memcpy(data.get(), headerBytes, sizeof headerBytes);
  if (!ReadAt(file, base + kMD2HeaderSize, data.get() + kMD2HeaderSize,
              static_cast<std::size_t>(modelSize - kMD2HeaderSize))) {
    Refuse(kNotAModel);
    readFailed = true;
    return false;
  }
  return Adopt(std::move(data), modelSize);
}

bool CMD2File::ReadFromMemory(std::vector<std::uint8_t> model) {
  return ReadFromMemory(std::make_shared<const std::vector<std::uint8_t>>(std::move(model)));
}

bool CMD2File::ReadFromMemory(std::shared_ptr<const std::vector<std::uint8_t>> owner) {
  if (!owner) return Refuse(kNotAModel);
  const std::int64_t modelSize = static_cast<std::int64_t>(owner->size());
  // Taken before owner is moved from. The aliasing constructor below points at the first byte
  // while sharing ownership of the whole vector.
  const std::uint8_t* start = owner->data();
  return Adopt(std::shared_ptr<const std::uint8_t>(std::move(owner), start), modelSize);
}

bool CMD2File::Adopt(std::shared_ptr<const std::uint8_t> data, std::int64_t modelSize) {
  if (modelSize < kMD2HeaderSize) return Refuse(kNotAModel);
  const std::uint8_t* model = data.get();
  const MD2Header read = DecodeMD2Header(model);
  if (!HasMD2Identity(read) || !IsMD2LayoutInside(read, modelSize)) return Refuse(kNotAModel);
  // A frame that cannot be placed would vanish when its animation reaches it.
  if (!AreMD2FramesFinite(model + read.frameOffset, read)) return Refuse(kNotAModel);

  // Drawn from the GL commands when they pass the checks and hold a strip or
  // fan; else from the triangle list, which must pass them. Many real models
  // carry no commands, some carry broken ones.
  const std::int32_t* words = nullptr;
  std::vector<std::int32_t> copy;
  bool commandsValid = IsMD2CommandListInside(read, modelSize);
  if (commandsValid && read.glCommandCount > 0) {
    const std::uint8_t* start = model + read.glCommandOffset;
    if (reinterpret_cast<std::uintptr_t>(start) % alignof(std::int32_t) == 0) {
      words = reinterpret_cast<const std::int32_t*>(start);
    } else {
      copy.resize(static_cast<std::size_t>(read.glCommandCount));
      std::memcpy(copy.data(), start, copy.size() * sizeof copy[0]);
      words = copy.data();
    }
    commandsValid = AreMD2CommandsValid(words, read.glCommandCount, read.vertexCount);
    if (!commandsValid) copy.clear();
  }
  const bool drawsCommands = commandsValid && HasMD2Commands(words, read.glCommandCount);
  std::vector<MD2Corner> triangleCorners;
  // With neither list, only an empty but sound command list loads.
  if (!drawsCommands && (read.triangleCount != 0 || !commandsValid)) {
    if (read.triangleCount == 0 || !IsMD2TriangleListInside(read, modelSize))
      return Refuse(kNotAModel);
    triangleCorners.resize(std::size_t{3} * read.triangleCount);
    if (!DecodeMD2Triangles(model + read.triangleOffset, model + read.texCoordOffset, read,
                            triangleCorners.data()))
      return Refuse(kNotAModel);
  }

  // Equal bytes give equal lists: those made from data hold for the copy.
  bytes = shareBytes ? SharedCopy(std::move(data), modelSize) : std::move(data);
  size = modelSize;
  header = read;
  commandCount = commandsValid ? read.glCommandCount : 0;
  commandCopy = std::move(copy);
  corners = std::move(triangleCorners);
  failure = CLoadFailure{};
  sourceFailed = false;
  readFailed = false;
  return true;
}

bool CMD2File::Refuse(std::string why, bool source) {
  return Refuse(CLoadFailure{std::move(why), {}, {}, {}}, source);
}

bool CMD2File::Refuse(CLoadFailure why, bool source) {
  Clear();
  failure = std::move(why);
  sourceFailed = source;
  return false;
}

void CMD2File::Clear() {
  bytes.reset();
  size = 0;
  header = MD2Header{};
  commandCount = 0;
  commandCopy.clear();
  corners.clear();
  failure = CLoadFailure{};
  sourceFailed = false;
  readFailed = false;
}

const std::int32_t* CMD2File::Commands() const {
  if (commandCount == 0) return nullptr;
  if (!commandCopy.empty()) return commandCopy.data();
  return reinterpret_cast<const std::int32_t*>(bytes.get() + header.glCommandOffset);
}

std::string CMD2File::SkinName(std::int32_t index) const {
  if (index < 0 || index >= SkinCount()) return std::string();
  return std::string(FieldText(
      bytes.get() + header.skinOffset + std::int64_t{kMD2SkinNameSize} * index, kMD2SkinNameSize));
}

std::vector<MD2Corner> CMD2File::DrawnCorners() const {
  return corners.empty() ? MD2CommandCorners(Commands(), commandCount) : corners;
}

std::vector<MD2TriangleVertices> CMD2File::DrawnTriangles() const {
  return MD2CornerTriangles(DrawnCorners());
}

std::string_view CMD2File::FrameName(std::int64_t index) const {
  if (index < 0 || index >= FrameCount()) return std::string_view();
  return FieldText(FrameBytes(index) + kMD2FrameNameOffset, kMD2FrameNameSize);
}

// At least one character stays, so a name made only of digits does not become empty: "007" gives
// "0".
std::string_view CMD2File::AnimationName(std::int64_t index) const {
  const std::string_view name = FrameName(index);
  std::size_t length = name.size();
  while (length > 1 && name[length - 1] >= '0' && name[length - 1] <= '9') --length;
  return name.substr(0, length);
}
