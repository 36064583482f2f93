/*
 * Rasterises an SVG in memory, stretched to the requested size whatever its own proportions.
 */
#include "svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace gx {

QImage drawSvg(const QString& file, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised until filled.
    image.fill(Qt::transparent);
    {
        // The inner scope ends painting before the image is returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(file).render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    return image;
}

} // namespace gx
