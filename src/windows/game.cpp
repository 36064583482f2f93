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
    // A full disk must not pass for a saved game, nor may a damaged file cost a value without a
    // word: what one handler could not write or read is told in one box once it has returned.
    unsaved_.hearStateFiles();
}

Game::~Game() = default;

bool Game::start()
{
    if (folder_.status() == state::FolderLock::Status::taken) {
        // The running game first, even from the taskbar: the box then stands over it.
        FrontRequests::ask(folder_.key());
        messages_.info(tr("Gallivex is already running. Go on playing in its window."),
                       QStringLiteral("Gallivex"));
        return false;
    }
    // A write cut short by a crash left its temporary file behind; it goes before the start
    // window's load writes the start values. Only while this run holds the folder.
    state::removeLeftoverTemporaries(folder_);
    if (!folder_.key().empty()) {
        auto* requests = new FrontRequests(folder_.key(), this);
        connect(requests, &FrontRequests::requested, &shell_, &Shell::bringToFront);
    }
    shell_.open<frmStart>();
    return true;
}

} // namespace gx
