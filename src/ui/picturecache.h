// Pictures kept as pixels in the player's cache folder, so a later run shows them without
// drawing them from their SVG again (as games with SVG themes do).
//
// Each build keeps its pictures in a folder of its own, named after the build: the code that
// draws them and Qt's version. A file is named after the picture's key: the build, its SVG's
// bytes, its size in pixels and its scale. A changed picture, another size, another scale or
// a build that draws otherwise is another file, so no stale picture is ever shown; a file that
// is damaged, cut short or does not match its key reads as missing. The folders of builds that
// have not run for a while go (the installed game and a development build keep theirs).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace gx::pictureCache {

// "$XDG_CACHE_HOME/gallivex/pictures" ("~/.cache/gallivex/pictures"); empty when there is none.
QString folder();
// This build's folder in it; empty when there is none.
QString buildFolder();
// Where the pixels for this key are kept; empty when nowhere.
QString file(const QByteArray& key);
// How many builds besides this one keep their pictures: the ones that ran last.
inline constexpr int otherBuildsKept = 2;
// A test stands in for builds that draw otherwise by naming their drawing code (this build's
// own, a key of its source files made by the build, when empty). Starts a new run's bookkeeping.
void useDrawingCode(const QByteArray& code = {});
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
