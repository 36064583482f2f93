// Pictures: SVG resources drawn once per size, kept as pixels across runs; they take clicks.
#include "picture.h"
#include "picturecache.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <map>
#include <tuple>

namespace gx {

namespace {
// Each picture is drawn from its SVG once per size and kept as pixels for the whole run. The
// race repaints ten horses every tick; a renderer kept instead holds its whole document and,
// once drawn, a converted copy of every path: megabytes for the twenty horse frames.
const QPixmap& drawn(const QString& resource, QSize size, qreal ratio)
{
    static std::map<std::tuple<QString, int, int, qreal>, QPixmap> cache;
    QPixmap& pixmap = cache[{resource, size.width(), size.height(), ratio}];
    if (pixmap.isNull()) {
        // Drawn at the screen's own pixels, so the picture stays sharp at any scale; a run
        // before this one may have drawn it already.
        const QSize pixels = (QSizeF(size) * ratio).toSize();
        const QByteArray key = pictureCache::resourceKey(resource, pixels, ratio);
        QImage image = pictureCache::load(key, pixels);
        if (image.isNull()) {
            image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                QSvgRenderer(resource).render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
            }
            pictureCache::store(key, image);
        }
        pixmap = QPixmap::fromImage(std::move(image));
        pixmap.setDevicePixelRatio(ratio);
    }
    return pixmap;
}
} // namespace

QIcon pictureIcon(const QString& resource)
{
    QIcon icon;
    for (int side : {16, 32, 64, 128})
        icon.addPixmap(drawn(resource, QSize(side, side), 1.0));
    return icon;
}

Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void Picture::setResource(const QString& resource)
{
    if (resource == resource_)
        return;
    resource_ = resource;
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (rect().isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), drawn(resource_, size(), devicePixelRatioF()));
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace gx
