// drawpictures: draws one of the game's SVG pictures at one size into a file of raw pixels
// (premultiplied ARGB, row after row), as the game itself would draw it.
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdio>

#include "ui/svgpicture.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: drawpictures <picture.svg> <width> <height> <out>\n");
        return 2;
    }
    // Gradients and paths, no text: no fonts, so no window system is needed at build time.
    QCoreApplication app(argc, argv);
    const QSize pixels(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    if (pixels.isEmpty() || pixels.width() > 4096 || pixels.height() > 4096) {
        std::fprintf(stderr, "drawpictures: bad size %sx%s\n", argv[2], argv[3]);
        return 2;
    }
    if (!QFile::exists(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "drawpictures: no %s\n", argv[1]);
        return 1;
    }
    const QImage image = gx::drawSvg(QString::fromLocal8Bit(argv[1]), pixels);
    QFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "drawpictures: cannot write %s\n", argv[4]);
        return 1;
    }
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    return out.error() == QFile::NoError ? 0 : 1;
}
