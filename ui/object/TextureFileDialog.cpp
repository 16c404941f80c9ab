/*
 * Both functions take an empty path as a cancelled dialog and return null; otherwise they load the
 * file under a wait cursor.
 */
#include "ui/object/TextureFileDialog.h"

#include "assets/OGLTexture2D.h"
#include "assets/SkinTextures.h"
#include "platform/WaitCursor.h"
#include "ui/OpenFileDialog.h"

std::unique_ptr<COGLTexture2D> LoadTextureChosenByUser(QWidget* parent) {
  const std::string path = AskForFileToOpen(kTextureFileFilter, parent);
  if (path.empty()) return nullptr;
  const CWaitCursor wait;
  auto texture = std::make_unique<COGLTexture2D>();
  // On failure the unique_ptr frees the unfinished texture as the function returns.
  if (!texture->LoadFromFile(path)) return nullptr;
  return texture;
}

std::shared_ptr<COGLTexture2D> LoadSkinChosenByUser(QWidget* parent) {
  const std::string path = AskForFileToOpen(kTextureFileFilter, parent);
  if (path.empty()) return nullptr;
  const CWaitCursor wait;
  return CSkinTextures::LoadChosen(path);
}
