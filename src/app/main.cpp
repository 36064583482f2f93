// Gallivex: opens the start window and runs the game until its last window closes.
#include <QApplication>

#include "app/commandline.h"
#include "windows/game.h"

int main(int argc, char** argv)
{
    // --help, --version and a refusal are answered before Qt looks for a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto status = gx::answerCommandLine(arguments))
        return *status;
    // QApplication takes its own options (-platform, -display, -style …) out of argv.
    QApplication app(argc, argv);
    gx::prepareApplication();

    gx::Game game;
    if (!game.start())
        return 0; // another game runs in this folder; the player has been told
    return app.exec();
}
