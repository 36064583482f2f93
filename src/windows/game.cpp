#include "game.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "frmStart.h"
#include "state/statefiles.h"

namespace gx {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Gallivex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.gallivex.Gallivex"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    // The Shell, not Qt, decides when the game ends: a hand-over must not end it half-way.
    QApplication::setQuitOnLastWindowClosed(false);
}

Game::Game()
{
    shell_.setContext(context_);
    connect(&shell_, &Shell::gameEnded, QCoreApplication::instance(), &QCoreApplication::quit,
            Qt::QueuedConnection);
    state::setWriteFailureHandler([this](const std::string& file) {
        reportUnsaved(QString::fromStdString(file));
    });
}

void Game::start()
{
    shell_.open<frmStart>();
}

void Game::reportUnsaved(const QString& file)
{
    // A full disk must not pass for a saved game: the files that could not be written in
    // one handler are named in one box, after that handler has returned.
    if (unsaved_.isEmpty())
        QTimer::singleShot(0, this, [this] {
            const QString list = unsaved_.join(QStringLiteral(", "));
            unsaved_.clear();
            messages_.info(QStringLiteral("Gallivex could not save %1. Check that the disk is not full: "
                                          "the game goes on, but this file keeps its earlier content.")
                               .arg(list),
                           QStringLiteral("Gallivex"));
        });
    if (!unsaved_.contains(file))
        unsaved_ << file;
}

} // namespace gx
