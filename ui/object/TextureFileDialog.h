#pragma once
// The "Load" of the Texture and Skin/Animation pages: a BMP or PCX file chosen
// by the user, made into a texture.
#include <memory>

class COGLTexture2D;
class QWidget;

// Asks for a picture and loads it as a texture; null when the user cancels or
// the picture does not load (the image loader has then shown its message).
std::unique_ptr<COGLTexture2D> LoadTextureChosenByUser(QWidget* parent);
// The same for a model's skin, shared with the models that loaded the same
// file's bytes as a skin so (see CSkinTextures::LoadChosen).
std::shared_ptr<COGLTexture2D> LoadSkinChosenByUser(QWidget* parent);
