#include "assets/SkinTextures.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <new>
#include <string_view>
#include <unordered_map>

#include "assets/OGLImage.h"
#include "assets/OGLPakFile.h"
#include "assets/OGLTexture2D.h"
#include "assets/SkinLookup.h"
#include "core/FileExtension.h"
#include "platform/LoadFailure.h"
#include "platform/OutsideFile.h"

namespace {

// The textures held by any model, by place and bytes. Never destroyed, so a
// texture freed late in the program's exit still finds it.
std::unordered_map<std::string, std::weak_ptr<COGLTexture2D>>& Shared() {
  static auto* shared = new std::unordered_map<std::string, std::weak_ptr<COGLTexture2D>>();
  return *shared;
}

std::string Key(const std::string& place, const std::vector<std::uint8_t>& bytes) {
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return place + '\n' + std::to_string(bytes.size()) + ':' +
         std::to_string(std::hash<std::string_view>{}(view));
}

bool ReadAll(std::FILE* file, std::int64_t offset, std::int64_t length,
             std::vector<std::uint8_t>& bytes) {
  try {
    bytes.resize(static_cast<std::size_t>(length));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0 &&
         std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

// The whole file, when it is a regular one within the size a skin may have.
bool ReadSkinFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  CLoadFailure refusal;
  std::FILE* file = OpenOutsideFile(path, refusal);
  if (file == nullptr) return false;
  struct stat status {};
  const bool read = fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) &&
                    status.st_size <= CSkinTextures::kMaxFileBytes &&
                    ReadAll(file, 0, status.st_size, bytes);
  std::fclose(file);
  return read;
}

// The texture shared under key, else the one make gives, shared from now on
// when it says its picture loaded.
std::shared_ptr<COGLTexture2D> SharedOrMade(
    const std::string& key, const std::function<std::unique_ptr<COGLTexture2D>(bool&)>& make) {
  if (std::shared_ptr<COGLTexture2D> held = Shared()[key].lock()) return held;
  bool loaded = false;
  std::unique_ptr<COGLTexture2D> made = make(loaded);
  if (!loaded) {
    Shared().erase(key);
    return made;
  }
  // The last holder to let go of it takes it out of the shared ones.
  std::shared_ptr<COGLTexture2D> texture(made.release(), [key](COGLTexture2D* done) {
    const auto found = Shared().find(key);
    if (found != Shared().end() && found->second.expired()) Shared().erase(found);
    delete done;
  });
  Shared()[key] = texture;
  return texture;
}

// Decodes a picture's bytes (read from file, or an archive entry's); pictures
// of other kinds beside a model (BMP) are read by their own loader.
bool Decode(COGLTexture2D& texture, const std::vector<std::uint8_t>& bytes,
            const std::string& extension, const std::string& file, bool fromArchive) {
  const bool inMemory = fromArchive || extension == ".pcx" || COGLImage::ReaderFormat(extension);
  return (inMemory ? texture.LoadFromBytes(bytes, extension) : texture.LoadFromFile(file)) != 0;
}

std::string AbsolutePlace(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace

CSkinTextures::CSkinTextures(std::string modelFolder) : folder(std::move(modelFolder)) {}

CSkinTextures::CSkinTextures(COGLPakFile& archive, std::string entry)
    : pak(&archive), modelEntry(std::move(entry)) {}

std::size_t CSkinTextures::SharedCount() {
  return static_cast<std::size_t>(std::count_if(
      Shared().begin(), Shared().end(), [](const auto& item) { return !item.second.expired(); }));
}

CSkinTextures::CSkin CSkinTextures::Load(const std::string& skinName, const std::string& shownAs) {
  displayName = shownAs;
  return pak != nullptr ? FromPak(skinName) : FromFile(skinName);
}

std::unique_ptr<COGLTexture2D> CSkinTextures::NewTexture() const {
  auto texture = std::make_unique<COGLTexture2D>();
  texture->keepAlpha = true;
  return texture;
}

CSkinTextures::CSkin CSkinTextures::FromFile(const std::string& skinName) {
  CSkin skin;
  skin.file = FindSkinFile(skinName, folder);
  if (skin.file.empty()) {
    // Without a file the first candidate is tried, so the picture's own
    // message is shown; the skin is listed and draws untextured.
    const std::vector<std::string> candidates = SkinCandidates(skinName, folder, false);
    const std::string tried = candidates.empty() ? folder : candidates.front();
    skin.texture = Own("missing\n" + tried);
    if (!skin.texture) {
      skin.texture = NewTexture();
      skin.texture->LoadFromFile(tried);
      if (skin.texture->image) skin.texture->image->name = displayName;
      own.emplace_back("missing\n" + tried, skin.texture);
    }
    return skin;
  }
  std::vector<std::uint8_t> bytes;
  // A file that cannot be read whole gives the picture's message, as any
  // failed picture does.
  if (!ReadSkinFile(skin.file, bytes)) bytes.clear();
  skin.texture =
      Picture("file\n" + AbsolutePlace(skin.file), bytes, LowerExtension(skin.file), skin.file);
  skin.found = skin.texture && skin.texture->image && skin.texture->image->bits != nullptr;
  return skin;
}

CSkinTextures::CSkin CSkinTextures::FromPak(const std::string& skinName) {
  CSkin skin;
  PakEntry* entry = FindSkinEntry(*pak, skinName, modelEntry);
  if (entry == nullptr) return skin;  // a skin missing from an archive is left out
  skin.file = pak->EntryName(*entry);
  std::FILE* handle = pak->AcquireFile();
  if (handle == nullptr) {
    ReportLoadFailure(pak->LastFailure());
    skin.texture = NewTexture();
    return skin;
  }
  std::vector<std::uint8_t> bytes;
  // The model's reader shares this handle: keep its position.
  const off_t resume = ftello(handle);
  if (!pak->IsEntryInside(*entry) || !ReadAll(handle, entry->filePos, entry->fileLen, bytes))
    bytes.clear();
  fseeko(handle, resume, SEEK_SET);
  pak->ReleaseFile(handle);
  skin.texture = Picture("entry\n" + AbsolutePlace(pak->path) + '\n' + skin.file, bytes,
                         LowerExtension(skin.file), skin.file);
  skin.found = skin.texture && skin.texture->image && skin.texture->image->bits != nullptr;
  return skin;
}

std::shared_ptr<COGLTexture2D> CSkinTextures::Own(const std::string& key) const {
  for (const auto& [ownKey, texture] : own)
    if (ownKey == key) return texture;
  return nullptr;
}

std::shared_ptr<COGLTexture2D> CSkinTextures::Picture(const std::string& place,
                                                      const std::vector<std::uint8_t>& bytes,
                                                      const std::string& extension,
                                                      const std::string& file) {
  const std::string key = Key(place, bytes);
  if (std::shared_ptr<COGLTexture2D> held = Own(key)) return held;
  // The header tells the decoded size before anything is decoded.
  const std::int64_t cost = std::max<std::int64_t>(0, COGLImage::DecodedBytes(bytes, extension));
  if (cost > kBudgetBytes - spent) {
    ++overBudget;
    return nullptr;
  }
  spent += cost;
  std::shared_ptr<COGLTexture2D> texture = SharedOrMade(key, [&](bool& loaded) {
    std::unique_ptr<COGLTexture2D> made = NewTexture();
    loaded = Decode(*made, bytes, extension, file, pak != nullptr);
    if (made->image) {
      made->image->name = displayName;
      if (pak == nullptr) made->image->path = file;
    }
    return made;
  });
  own.emplace_back(key, texture);
  return texture;
}

std::shared_ptr<COGLTexture2D> CSkinTextures::LoadChosen(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  // A file that cannot be read whole (too big, gone) is loaded by itself.
  if (!ReadSkinFile(path, bytes)) {
    auto alone = std::make_unique<COGLTexture2D>();
    if (!alone->LoadFromFile(path)) return nullptr;
    return alone;
  }
  bool failed = false;
  std::shared_ptr<COGLTexture2D> texture =
      SharedOrMade(Key("chosen\n" + AbsolutePlace(path), bytes), [&](bool& loaded) {
        auto made = std::make_unique<COGLTexture2D>();
        loaded = Decode(*made, bytes, LowerExtension(path), path, false);
        failed = !loaded;
        if (made->image) {
          made->image->name = std::filesystem::path(path).stem().string();
          made->image->path = path;
        }
        return made;
      });
  return failed ? nullptr : texture;
}
