#pragma once
// The open-file dialog of the pages that load pictures: no default extension,
// no initial name, the read-only box hidden.
#include <string>

class QWidget;

inline constexpr const char* kTextureFileFilter =
    "Texture Files (*.bmp; *.pcx)|*.bmp; *.pcx|All Files (*.*)|*.*||";
inline constexpr const char* kImageFileFilter =
    "Image Files (*.bmp; *.pcx)|*.bmp; *.pcx|All Files (*.*)|*.*||";

// The chosen path, or empty when the user cancelled.
std::string AskForFileToOpen(const char* filter, QWidget* parent);
