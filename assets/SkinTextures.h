#pragma once
// The skins of models as textures. Skin names that lead to the same file or
// archive entry holding the same bytes share one texture, within a model and
// across models, for as long as a model holds it: a picture already held is
// never decoded again. All the pictures of one model share a memory budget.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class COGLPakFile;
class COGLTexture2D;

class CSkinTextures {
 public:
  // Decoded pictures one model may take.
  static constexpr std::int64_t kBudgetBytes = std::int64_t{256} << 20;
  // A skin file is read whole, like an archive entry, up to this size.
  static constexpr std::int64_t kMaxFileBytes = std::int64_t{64} << 20;

  // Skins of a model read from a file, looked for in its folder.
  explicit CSkinTextures(std::string modelFolder);
  // Skins of a model read from an archive entry, looked for in the archive.
  CSkinTextures(COGLPakFile& pak, std::string modelEntry);

  struct CSkin {
    std::shared_ptr<COGLTexture2D> texture;  // null when there is nothing to list
    std::string file;                        // the file or entry found; empty for none
    bool found = false;                      // its picture loaded
  };
  // A texture made now shows as displayName in the skin lists.
  CSkin Load(const std::string& skinName, const std::string& displayName);

  // A picture the user chose as a model's skin: its opacity dropped, shared
  // with every model that loaded the same file with the same bytes so (and
  // apart from the models' own skins, which keep opacity); null when it does
  // not load, its message shown.
  static std::shared_ptr<COGLTexture2D> LoadChosen(const std::string& path);

  // The skins left out because their pictures would have passed the budget.
  int OverBudgetCount() const { return overBudget; }
  // The pictures shared now, over all models.
  static std::size_t SharedCount();

 private:
  CSkin FromFile(const std::string& skinName);
  CSkin FromPak(const std::string& skinName);
  // A texture for a skin's picture: opacity kept, shown under the name given.
  std::unique_ptr<COGLTexture2D> NewTexture() const;
  // The texture of a picture's bytes found at place, shared when one exists,
  // else decoded; null when the budget leaves no room for it.
  std::shared_ptr<COGLTexture2D> Picture(const std::string& place,
                                         const std::vector<std::uint8_t>& bytes,
                                         const std::string& extension, const std::string& file);
  std::shared_ptr<COGLTexture2D> Own(const std::string& key) const;

  std::string folder;
  COGLPakFile* pak = nullptr;
  std::string modelEntry;
  std::string displayName;
  std::int64_t spent = 0;
  int overBudget = 0;
  // This model's pictures by key, failed ones too, so a name repeated in one
  // model costs nothing twice.
  std::vector<std::pair<std::string, std::shared_ptr<COGLTexture2D>>> own;
};
