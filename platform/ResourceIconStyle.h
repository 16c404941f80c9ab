#pragma once
// The style's own icons that the first windows show (the tool bar's extension
// button, a child window's Maximize), read from the style's PNG files with
// the format named. Qt's icons read each file with a reader that asks every
// image plugin whether it reads it, which loads all of them and their
// libraries at start-up. The pixels are the same; over another style than
// Qt's Fusion or Windows, and for everything else, the base style answers.
#include <QPixmap>
#include <QProxyStyle>

class CResourceIconStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// A PNG file or resource read without asking the image plugins; null when it
// cannot be read.
QPixmap ReadPngPixmap(const QString& path);
