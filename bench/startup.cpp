// Start-up of the game: the same steps as the real program's main, up to the start window painted.
#include <QApplication>

#include "probe.h"
#include "ui/picture.h"
#include "windows/frmStart.h"
#include "app/game.h"

int main(int argc, char** argv)
{
    // The same steps as src/app/main.cpp.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    gx::prepareApplication();

    gx::Game game;
    if (!game.start())
        return 1; // another game holds this folder: nothing to measure
    gx::bench::onFirstPaint(game.shell().find<gx::frmStart>(), [] {
        gx::bench::printMemory("painted");
        // What the game does in its next pass, so that the next run finds the pictures kept.
        gx::keepDrawnPictures();
        gx::bench::finish();
    });
    return app.exec();
}
