#include "ui/object/TextureFileDialog.h"

#include <QApplication>

#include "assets/OGLTexture2D.h"
#include "ui/OpenFileDialog.h"

namespace {
class CWaitCursor {
 public:
  CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
};
}  // namespace

std::unique_ptr<COGLTexture2D> LoadTextureChosenByUser(QWidget* parent) {
  const std::string path = AskForFileToOpen(kTextureFileFilter, parent);
  if (path.empty()) return nullptr;
  const CWaitCursor wait;
  auto texture = std::make_unique<COGLTexture2D>();
  if (!texture->LoadFromFile(path)) return nullptr;
  return texture;
}
