#include "game.h"

#include <QApplication>

#include "frmStart.h"
#include "state/statefiles.h"
#include "ui/accessibility.h"
#include "ui/frontrequests.h"
#include "ui/picture.h"
#include "ui/translation.h"

namespace gx {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("Gallivex"));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.gallivex.Gallivex"));
    QApplication::setWindowIcon(pictureIcon(QStringLiteral(":/icon.svg")));
    // The Shell, not Qt, decides when the game ends: a hand-over must not end it half-way.
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslations();
    installAccessibility();
}

Game::Game()
{
    shell_.setContext(context_);
    connect(&shell_, &Shell::gameEnded, QCoreApplication::instance(), &QCoreApplication::quit,
            Qt::QueuedConnection);
    reportTimer_ = new GameTimer(this, 0);
    connect(reportTimer_, &GameTimer::timeout, this, &Game::showUnsaved);
    state::setWriteFailureHandler([this](const std::string& file) {
        reportUnsaved(QString::fromStdString(file));
    });
}

bool Game::start()
{
    if (folder_.status() == state::FolderLock::Status::taken) {
        messages_.info(tr("Gallivex is already running. Go on playing in its window."),
                       QStringLiteral("Gallivex"));
        FrontRequests::ask(folder_.key());
        return false;
    }
    if (!folder_.key().empty()) {
        auto* requests = new FrontRequests(folder_.key(), this);
        connect(requests, &FrontRequests::requested, &shell_, &Shell::bringToFront);
    }
    shell_.open<frmStart>();
    return true;
}

void Game::reportUnsaved(const QString& file)
{
    // A full disk must not pass for a saved game: the files that could not be written in
    // one handler are named in one box, once that handler has returned and no other box is
    // open (a game timer keeps still while one is).
    if (!unsaved_.contains(file))
        unsaved_ << file;
    if (!reportTimer_->isActive())
        reportTimer_->start();
}

void Game::showUnsaved()
{
    reportTimer_->stop();
    const QString list = unsaved_.join(QStringLiteral(", "));
    const int count = int(unsaved_.size());
    unsaved_.clear();
    // Counted, so that a language says "this file" or "these files" in its own plural forms.
    messages_.info(tr("Gallivex could not save %1. Check that the disk is not full: "
                      "the game goes on, but this file keeps its earlier content.",
                      nullptr, count)
                       .arg(list),
                   QStringLiteral("Gallivex"));
}

} // namespace gx
