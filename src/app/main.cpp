// Gallivex: opens the start window and runs the game until its last window closes.
#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTimer>

#include "state/statefiles.h"
#include "ui/clockrandom.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/shell.h"
#include "windows/frmStart.h"

int main(int argc, char** argv)
{
    // The game takes nothing from its command line: Qt sees the program name alone.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Gallivex"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    QApplication::setQuitOnLastWindowClosed(false);
    gx::loadFonts();

    gx::ClockRandom random;
    gx::BoxMessages messages;
    gx::Shell shell;
    gx::Context context{shell, messages, random};
    shell.setContext(context);
    QObject::connect(&shell, &gx::Shell::gameEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    // A full disk must not pass for a saved game: the files that could not be written in
    // one handler are named in one box, after that handler has returned.
    QStringList unsaved;
    gx::state::setWriteFailureHandler([&](const std::string& file) {
        if (unsaved.isEmpty())
            QTimer::singleShot(0, &app, [&] {
                const QString list = unsaved.join(QStringLiteral(", "));
                unsaved.clear();
                messages.info(QStringLiteral("Gallivex could not save %1. Check that the disk is not full: "
                                             "the game goes on, but this file keeps its earlier content.")
                                  .arg(list),
                              QStringLiteral("Gallivex"));
            });
        const QString name = QString::fromStdString(file);
        if (!unsaved.contains(name))
            unsaved << name;
    });

    shell.open<gx::frmStart>();
    return app.exec();
}
