#include "platform/ResourceIconStyle.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QStyleOption>
#include <QWidget>
#include <initializer_list>

namespace {
// The style's files for one icon, one picture a size; a null icon when one
// is missing, so the base style answers.
QIcon FromStyleFiles(const char* name, std::initializer_list<int> sizes) {
  QIcon icon;
  for (int size : sizes) {
    const QPixmap pixmap = ReadPngPixmap(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(name).arg(size));
    if (pixmap.isNull()) return {};
    icon.addPixmap(pixmap);
  }
  return icon;
}

// Qt's own styles draw these two from their files whatever the icon theme;
// other styles may draw their own.
bool ReadsCommonStyleFiles(const QStyle* style) {
  const QString name = style->name();
  return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

bool IsRightToLeft(const QStyleOption* option, const QWidget* widget) {
  if (option != nullptr) return option->direction == Qt::RightToLeft;
  return widget != nullptr ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
}
}  // namespace

QIcon CResourceIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                       const QWidget* widget) const {
  if (ReadsCommonStyleFiles(baseStyle())) {
    QIcon own;
    if (icon == SP_ToolBarHorizontalExtensionButton && !IsRightToLeft(option, widget))
      own = FromStyleFiles("toolbar-ext-h", {8, 16, 32});
    else if (icon == SP_TitleBarMaxButton)
      own = FromStyleFiles("titlebar-max", {16, 32, 48});
    if (!own.isNull()) return own;
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

QPixmap ReadPngPixmap(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}
