// Gallivex: opens the start window and runs the game until its last window closes.
#include <QApplication>

#include "windows/game.h"

int main(int argc, char** argv)
{
    // The game takes nothing from its command line: Qt sees the program name alone.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    gx::prepareApplication();

    gx::Game game;
    if (!game.start())
        return 0; // another game runs in this folder; the player has been told
    return app.exec();
}
