/*
 * Turns a file picked by the user into a new texture owned by the caller, showing the wait cursor
 * only once a path is chosen.
 */
#include "ui/object/TextureFileDialog.h"

#include "assets/OGLTexture2D.h"
#include "platform/WaitCursor.h"
#include "ui/OpenFileDialog.h"

std::unique_ptr<COGLTexture2D> LoadTextureChosenByUser(QWidget* parent) {
  const std::string path = AskForFileToOpen(kTextureFileFilter, parent);
  if (path.empty()) return nullptr;
  const CWaitCursor wait;
  auto texture = std::make_unique<COGLTexture2D>();
  if (!texture->LoadFromFile(path)) return nullptr;
  return texture;
}
