// One SVG drawn into pixels: the one way the game and its build draw a picture.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace gx {

// The SVG file (or resource) drawn to fill this many pixels, premultiplied ARGB on transparent;
// a transparent image when the file cannot be read.
QImage drawSvg(const QString& file, QSize pixels);

} // namespace gx
