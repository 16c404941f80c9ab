// The scene's background image: loading, clearing, and drawing it behind a
// perspective viewport in the "Texture", "Zoom" and "Stretch" modes.
#include <memory>

#include "assets/OGLImage.h"
#include "assets/OGLTexture2D.h"
#include "core/GLDiagnostics.h"
#include "core/Hub.h"
#include "platform/GL.h"
#include "scene/OGLScene.h"

// Decodes into a separate texture first and replaces the current one only on success, so a false
// return leaves the scene as it was.
bool COGLScene::LoadBackgroundImage(const std::string& path) {
  // The picture that was there stays when the new one fails to load.
  auto loaded = std::make_unique<COGLTexture2D>();
  if (!loaded->LoadFromFile(path)) {
    CActiveViewContext context;
    // Released by hand while the context object still exists; locals are destroyed in reverse
    // order, so otherwise the context would go first.
    loaded.reset();
    return false;
  }
  ClearBackgroundImage();
  backgroundTexture = std::move(loaded);
  backgroundImageLoaded = true;
  ApplyTextureQuality(backgroundTexture.get());
  return true;
}

void COGLScene::ClearBackgroundImage() {
  if (backgroundTexture) {
    CActiveViewContext context;
    backgroundTexture.reset();
  }
  backgroundImageLoaded = false;
  // The stretched copy belongs to the picture being dropped. Kept, it would be drawn for the next
  // picture at an unchanged viewport size.
  stretchedBackground.Clear();
  stretchedBackgroundBits = nullptr;
}

// Needs a loaded picture, which RenderBackgroundImage has checked before calling. The bits pointer
// is set last, so after a failure it stays null and the caller draws nothing.
void COGLScene::RebuildStretchedBackground(int width, int height) {
  stretchedBackground.Clear();
  stretchedBackgroundBits = nullptr;
  if (!stretchedBackground.Create(width, height) ||
      !stretchedBackground.StretchFrom(backgroundTexture->image->bitmap))
    return;
  stretchedBackgroundBits = stretchedBackground.Bits();
}

void COGLScene::RenderBackgroundImage(int width, int height) {
  CheckGLErrors("Before Render BG Image");
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // One unit is one pixel with the origin at the bottom left, so the quad and the raster position
  // below can use viewport sizes directly.
  gluOrtho2D(0.0, width, 0.0, height);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
  // With the depth test off nothing is written to the depth buffer either, so whatever is drawn
  // later covers the picture.
  glDisable(GL_DEPTH_TEST);
  glShadeModel(GL_FLAT);

  // Nothing to draw without a decoded picture or a viewport to fill.
  const COGLImage* image = backgroundTexture ? backgroundTexture->image.get() : nullptr;
  const bool drawable = image != nullptr && image->bits != nullptr && image->width > 0 &&
                        image->height > 0 && width > 0 && height > 0;
  if (drawable && backgroundImageMode == BG_TEXTURE) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, backgroundTexture->textureName);
    // With an RGB texture, decal mode replaces the fragment colour, so the current colour and
    // lighting do not tint the picture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(static_cast<float>(width), static_cast<float>(height), 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(0.0f, static_cast<float>(height), 0.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(static_cast<float>(width), 0.0f, 0.0f);
    glEnd();
    glDisable(GL_TEXTURE_2D);
  } else if (drawable && backgroundImageMode == BG_ZOOM) {
    glPushAttrib(GL_CURRENT_BIT);
    glRasterPos2i(0, 0);
    // The scale from picture to viewport: a 256 x 256 picture in a 1024 x 768 viewport is zoomed
    // by 4 and 3. The drawable test keeps both divisors above zero.
    glPixelZoom(static_cast<float>(width) / static_cast<float>(image->width),
                static_cast<float>(height) / static_cast<float>(image->height));
    glDrawPixels(image->width, image->height, GL_BGR_EXT, GL_UNSIGNED_BYTE, image->bits);
    glPixelZoom(1.0f, 1.0f);
    glPopAttrib();
  } else if (drawable && backgroundImageMode == BG_STRETCH) {
    // The copy is reused from pass to pass and made again when the viewport's size differs from
    // its own.
    if (stretchedBackground.IsEmpty() || stretchedBackground.Width() != width ||
        stretchedBackground.Height() != height)
      RebuildStretchedBackground(width, height);
    if (stretchedBackgroundBits != nullptr) {
      glRasterPos2i(0, 0);
      glDrawPixels(width, height, GL_BGR_EXT, GL_UNSIGNED_BYTE, stretchedBackgroundBits);
    }
  }

  // Both matrix stacks were pushed, so both are popped under their own mode, ending in
  // GL_MODELVIEW.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  CheckGLErrors("After Render BG Image");
}
