// Twips (1/1440 inch) to device-independent pixels: 15 twips make one pixel at 96 DPI.
#pragma once

#include <QRect>
#include <QSize>

namespace shell {

constexpr int kTwipsPerPixel = 15;

constexpr int twips(int value)
{
    return (value + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QSize twipsSize(int width, int height)
{
    return {twips(width), twips(height)};
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

} // namespace shell
