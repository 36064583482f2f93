// Start-up of the game: the same steps as the real program's main, up to the start window painted.
#include <QApplication>
#include <QIcon>

#include "probe.h"
#include "ui/look.h"
#include "windows/frmStart.h"
#include "windows/game.h"

int main(int argc, char** argv)
{
    // As in src/app/main.cpp; keep the two alike, or this no longer measures the game.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Gallivex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.gallivex.Gallivex"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    QApplication::setQuitOnLastWindowClosed(false);
    gx::loadFonts();

    gx::Game game;
    game.start();
    gx::bench::onFirstPaint(game.shell().find<gx::frmStart>(), [] {
        gx::bench::printMemory("painted");
        gx::bench::finish();
    });
    return app.exec();
}
