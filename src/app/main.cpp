// Gallivex: opens the start window and runs the game until its last window closes.
#include <QApplication>
#include <QIcon>

#include "windows/game.h"

int main(int argc, char** argv)
{
    // The game takes nothing from its command line: Qt sees the program name alone.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Gallivex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.gallivex.Gallivex"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    QApplication::setQuitOnLastWindowClosed(false);

    gx::Game game;
    game.start();
    return app.exec();
}
