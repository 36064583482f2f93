// The toolkit's floor: a bare Qt Widgets program that shows one label, measured like the game.
#include <QApplication>
#include <QLabel>

#include "probe.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Gallivex"));
    gx::bench::onFirstPaint(&label, [] {
        gx::bench::printMemory("painted");
        gx::bench::finish();
    });
    label.show();
    return app.exec();
}
