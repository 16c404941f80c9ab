#include "ui/object/TextureFileDialog.h"

#include <QApplication>

#include "assets/OGLTexture2D.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

const char* const kTextureFileFilter =
    "Texture Files (*.bmp; *.pcx)|*.bmp; *.pcx|All Files (*.*)|*.*||";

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
  CFileDialog dialog(true, {}, {}, OFN_HIDEREADONLY, kTextureFileFilter, parent);
  if (dialog.DoModal() != IDOK) return nullptr;
  const CWaitCursor wait;
  auto texture = std::make_unique<COGLTexture2D>();
  if (!texture->LoadFromFile(dialog.GetPathName())) return nullptr;
  return texture;
}
