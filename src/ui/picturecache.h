// Pictures kept as pixels in the player's cache folder, so a later run shows them without
// drawing them from their SVG again (as games with SVG themes do).
//
// A file is named after the picture's key: its SVG's bytes, its size in pixels and its scale.
// A changed picture, another size or another scale is another file, so no stale picture is
// ever shown; a file that is damaged, cut short or does not match its key reads as missing.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace gx::pictureCache {

// "$XDG_CACHE_HOME/gallivex/pictures" ("~/.cache/gallivex/pictures"); empty when there is none.
QString folder();
// The key of a picture drawn from these SVG bytes at this many pixels for this scale; empty
// (nothing is kept) for no bytes.
QByteArray key(const QByteArray& svg, QSize pixels, qreal ratio);
// The key of a picture drawn from one of the game's resources: its bytes as compiled in.
QByteArray resourceKey(const QString& resource, QSize pixels, qreal ratio);
// The pixels kept for this key, or a null image when there are none that can be trusted.
QImage load(const QByteArray& key, QSize pixels);
// Keeps the pixels for the next run; a cache that cannot be written is no loss, only slower.
void store(const QByteArray& key, const QImage& image);

} // namespace gx::pictureCache
