/*
 * Compares CResourceIconStyle with a plain Fusion style, pixel by pixel, for two standard icons,
 * and checks ReadPngPixmap on a present and a missing resource. Both styles are asked for the same
 * icon with the same option, and Picture turns each answer into an image that can be compared.
 */
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <memory>

#include "platform/ResourceIconStyle.h"

namespace {

// Converts to one fixed format, so that comparing two images compares their pixels and not how
// each happened to be stored.
QImage Picture(const QIcon& icon, int side) {
  return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The icons read with the format named are the base style's, at every size
// a tool bar or caption asks for, in both directions.
TEST(ResourceIconStyleTest, IconsReadWithTheirFormatNamedAreTheBaseStylesPixels) {
  std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_NE(base, nullptr);
  // Wraps a second Fusion instance, so base stays an independent reference.
  CResourceIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
  QStyleOption rightToLeft;
  rightToLeft.direction = Qt::RightToLeft;
  for (QStyle::StandardPixmap icon :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_TitleBarMaxButton}) {
    // The null option stands for callers that pass none. The casts give the list a single element
    // type.
    for (const QStyleOption* option : {static_cast<const QStyleOption*>(nullptr),
                                       static_cast<const QStyleOption*>(&rightToLeft)}) {
      const QIcon own = style.standardIcon(icon, option), theirs = base->standardIcon(icon, option);
      ASSERT_FALSE(own.isNull()) << icon;
      EXPECT_EQ(own.availableSizes(), theirs.availableSizes()) << icon;
      for (int side : {8, 12, 16, 24, 32, 48}) {
        SCOPED_TRACE(testing::Message() << icon << " at " << side << (option ? " rtl" : ""));
        EXPECT_EQ(Picture(own, side), Picture(theirs, side));
      }
    }
  }
}

TEST(ResourceIconStyleTest, APngIsReadAndAMissingOneIsNull) {
  EXPECT_EQ(ReadPngPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/"
                                         "titlebar-max-16.png"))
                .size(),
            QSize(16, 16));
  EXPECT_TRUE(ReadPngPixmap(QStringLiteral(":/no/such.png")).isNull());
}

}  // namespace
