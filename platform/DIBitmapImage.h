#pragma once
// Qt's picture of 24-bit bottom-up BGR rows (padded to 4 bytes), top row first.
#include <QImage>
#include <cstdint>

QImage DIBitsToImage(int width, int height, const std::uint8_t* bits);
