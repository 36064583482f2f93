#include "game.h"

#include <QApplication>

#include "state/statefiles.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/frontrequests.h"
#include "ui/picture.h"
#include "ui/translation.h"
#include "windows/frmHaupt.h"
#include "windows/frmLeer.h"
#include "windows/frmStart.h"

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
    connect(&shell_, &Shell::gameEnded, QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    // A full disk must not pass for a saved game, nor may a damaged file cost a value without a
    // word: what one handler could not write or read is told in one box once it has returned.
    unsaved_.hearStateFiles();
    setStandings([this] { return standings(); });
}

QString Game::standings() const
{
    // The betting window knows whose turn it is; elsewhere the files hold the money.
    if (const frmHaupt* betting = shell_.find<frmHaupt>())
        return betting->standings();
    if (shell_.find<frmLeer>() || shell_.find<frmStart>())
        // The standings key with no game going.
        //: Spoken by a screen reader, never shown.
        return tr("No game is going. Choose 'New Game' from the File menu.");
    const state::Names names = state::readNames();
    const auto money = state::readMoney();
    std::array<QString, 4> spokenNames;
    std::array<int, 4> spokenMoney{};
    for (int p = 0; p < 4; ++p) {
        spokenNames[p] = QString::fromLatin1(names[p]);
        spokenMoney[p] = static_cast<int>(money[p]);
    }
    return spokenStandings(spokenNames, spokenMoney, 0);
}

Game::~Game()
{
    setStandings(nullptr);
}

bool Game::start()
{
    if (folder_.status() == state::FolderLock::Status::taken) {
        // The running game first, even from the taskbar: the box then stands over it.
        FrontRequests::ask(folder_.key());
        messages_.info(tr("Gallivex is already running. Go on playing in its window."), QStringLiteral("Gallivex"));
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
