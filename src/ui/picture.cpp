// Pictures: SVG resources drawn once per size, kept as pixels across runs; they take clicks.
#include "picture.h"

#include "picturecache.h"
#include "svgpicture.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QTimer>

#include <cstring>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace gx {

namespace {

// Pictures drawn this run and not yet kept. Putting a file safely in place costs more than
// drawing the picture did, so they are kept once a window has painted with them, never in the
// way of its paint, and at the latest as the game ends.
std::vector<std::pair<QByteArray, QImage>>& unkept()
{
    static std::vector<std::pair<QByteArray, QImage>> pictures;
    return pictures;
}
bool keepingSoon = false;

void keepLater(const QByteArray& key, const QImage& image)
{
    auto* app = QCoreApplication::instance();
    if (!app) {
        pictureCache::store(key, image);
        return;
    }
    static const bool atQuit = [app] {
        QObject::connect(app, &QCoreApplication::aboutToQuit, [] { keepDrawnPictures(); });
        return true;
    }();
    (void)atQuit;
    unkept().emplace_back(key, image);
}

// The windows' pictures at the usual scale come drawn by the build (assets/), so that even a
// player's first start and first race draw no SVG: no SVG renderer, no gradient tables and no
// drawing of paths in the game's memory for them.
QImage drawnByTheBuild(const QString& resource, QSize pixels, qreal ratio)
{
    if (ratio != 1.0 || !resource.startsWith(QStringLiteral(":/")))
        return {};
    const QResource drawn(
        QStringLiteral(":/drawn/%1@%2x%3").arg(resource.mid(2)).arg(pixels.width()).arg(pixels.height()));
    if (!drawn.isValid())
        return {};
    const QByteArray bytes = drawn.uncompressedData();
    const qsizetype row = qsizetype(pixels.width()) * 4;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || bytes.size() != row * pixels.height())
        return {};
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + y * row, row);
    return image;
}

// After the paint under way: the next pass of the event loop.
void keepAfterPaint()
{
    if (keepingSoon || unkept().empty())
        return;
    keepingSoon = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { keepDrawnPictures(); });
}
// Each picture is drawn from its SVG once per size and kept as pixels for the whole run. The
// race repaints ten horses every tick; a renderer kept instead holds its whole document and,
// once drawn, a converted copy of every path: megabytes for the twenty horse frames.
const QPixmap& drawn(const QString& resource, QSize size, qreal ratio)
{
    static std::map<std::tuple<QString, int, int, qreal>, QPixmap> cache;
    QPixmap& pixmap = cache[{resource, size.width(), size.height(), ratio}];
    if (pixmap.isNull()) {
        // Drawn at the screen's own pixels, so the picture stays sharp at any scale; the build
        // or a run before this one may have drawn it already.
        const QSize pixels = (QSizeF(size) * ratio).toSize();
        QImage image = drawnByTheBuild(resource, pixels, ratio);
        if (image.isNull()) {
            const QByteArray key = pictureCache::resourceKey(resource, pixels, ratio);
            image = pictureCache::load(key, pixels);
            if (image.isNull()) {
                image = drawSvg(resource, pixels);
                keepLater(key, image);
            }
        }
        pixmap = QPixmap::fromImage(std::move(image));
        pixmap.setDevicePixelRatio(ratio);
    }
    return pixmap;
}
} // namespace

void keepDrawnPictures()
{
    keepingSoon = false;
    auto pictures = std::move(unkept());
    unkept().clear();
    for (const auto& [key, image] : pictures)
        pictureCache::store(key, image);
}

QIcon pictureIcon(const QString& resource)
{
    QIcon icon;
    for (int side : iconSides)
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
    keepAfterPaint();
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Picture::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier
        && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace gx
