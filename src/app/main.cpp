// Gallivex: opens the start window and runs the game until its last window closes.
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

#include "app/commandline.h"
#include "app/datafolder.h"
#include "app/game.h"

namespace {

// A box needs a desktop to show it on; without one the line on stderr is all the player gets.
bool desktopToShowOn()
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

// Qt 6.8 tells on stderr that the locale is not UTF-8 (LANG unset, LC_ALL=C) and that it has
// switched the character type to UTF-8 itself. The game is then as right as in any locale; the
// player has nothing to do about it. That Qt could not switch is still told.
QtMessageHandler qtHandler = nullptr;
void withoutLocaleNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("Qt depends on a UTF-8 locale, and has switched")))
        return;
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    // --help, --version and a refusal are answered before Qt looks for a display, and before
    // the data folder is made: they need neither.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto status = gx::answerCommandLine(arguments))
        return *status;
    gx::FolderProblem problem;
    const bool inFolder = gx::enterDataFolder(problem);
    if (!inFolder) {
        std::fprintf(stderr, "gallivex: %s\n", gx::folderProblemText(problem).toLocal8Bit().constData());
        if (!desktopToShowOn())
            return 1;
    }
    qtHandler = qInstallMessageHandler(withoutLocaleNotice);
    // QApplication takes its own options (-platform, -display, -style …) out of argv.
    QApplication app(argc, argv);
    gx::prepareApplication();
    if (!inFolder) {
        // Started from the desktop's menu, the player sees no terminal: the box says it.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Gallivex"), gx::folderProblemText(problem),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText); // the folder's name is the player's, never markup
        box.exec();
        return 1;
    }

    gx::Game game;
    if (!game.start())
        return 0; // another game runs in this folder; the player has been told
    return QApplication::exec();
}
