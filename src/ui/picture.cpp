#include "picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <memory>

namespace gx {

namespace {
// One renderer per picture for the whole run: the race repaints ten horses every tick.
QSvgRenderer* renderer(const QString& resource)
{
    static std::map<QString, std::unique_ptr<QSvgRenderer>> cache;
    std::unique_ptr<QSvgRenderer>& r = cache[resource];
    if (!r)
        r = std::make_unique<QSvgRenderer>(resource);
    return r.get();
}
} // namespace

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
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer(resource_)->render(&painter, QRectF(rect()));
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace gx
