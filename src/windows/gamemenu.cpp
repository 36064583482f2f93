#include "gamemenu.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "frmHelp.h"
#include "frmHighScore.h"
#include "frmHowManyPlayers.h"
#include "frmInfo.h"
#include "frmLeer.h"
#include "frmPlayerNames.h"
#include "frmSelectingNames.h"
#include "frmTopHorses.h"
#include "state/statefiles.h"
#include "ui/announcer.h"
#include "ui/menuspeech.h"
#include "ui/messages.h"
#include "ui/shell.h"

namespace gx {

namespace {
// The menu owns the new action. The object name stays the same in every language, so an entry can
// be found by it whatever its translated caption says.
QAction* item(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QAction* separator(QMenu* menu, const char* name)
{
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}
} // namespace

GameMenu::GameMenu(Context& context, QWidget* window, Host host)
    : QObject(window), ctx_(context), window_(window), host_(host)
{
    const bool betting = host == Host::Betting;
    bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("menuBar"));
    window->layout()->setMenuBar(bar);

    mnuFile = bar->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNewGame = item(mnuFile, "mnuNewGame", tr("&New Game"));
    separator(mnuFile, "tr1");
    mnuGamePaused = item(mnuFile, "mnuGamePaused", betting ? tr("Game &Paused") : tr("&Game Paused"));
    mnuSeeTopHorses = item(mnuFile, "mnuSeeTopHorses", tr("See &Top Horses"));
    mnuSeeHighscore = item(mnuFile, "mnuSeeHighscore", tr("&See Highscore"));
    mnuAddToHighscore = item(mnuFile, betting ? "mnuAddToHighscore" : "mnuAddInHighscore", tr("&Add To Highscore"));
    mnuClearHighscore = item(mnuFile, "mnuClearHighscore", tr("&Clear Highscore"));
    separator(mnuFile, "tr2");
    mnuExitGame = item(mnuFile, "mnuExitGame", tr("&Exit Game"));

    mnuRacingOptions = bar->addMenu(tr("Racing &Options"));
    mnuRacingOptions->setObjectName(QStringLiteral("mnuRacingOptions"));
    mnuChoosingA = item(mnuRacingOptions, "mnuChoosingA", tr("Choosing: &Automatic"));
    mnuChoosingM = item(mnuRacingOptions, "mnuChoosingM", tr("Choosing: &Manuell"));
    mnuPlayerNames = item(mnuRacingOptions, "mnuPlayerNames", tr("&Player Names..."));
    mnuRacingSpeed = mnuRacingOptions->addMenu(tr("&Racing Speed"));
    mnuRacingSpeed->setObjectName(QStringLiteral("mnuRacingSpeed"));
    mnuSlow = item(mnuRacingSpeed, "mnuSlow", tr("Slow"));
    mnuMedium = item(mnuRacingSpeed, "mnuMedium", tr("Medium"));
    mnuFast = item(mnuRacingSpeed, "mnuFast", tr("Fast"));

    mnuHelp = bar->addMenu(tr("&?"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpIndex = item(mnuHelp, "mnuHelpIndex", tr("&Help Index"));
    separator(mnuHelp, "tr3");
    mnuInfo = item(mnuHelp, "mnuInfo", tr("&Info..."));

    for (QAction* a : {mnuChoosingA, mnuChoosingM, mnuSlow, mnuMedium, mnuFast})
        a->setCheckable(true);

    // Adding, clearing and renaming need a running game: the betting window wires the first
    // two itself, with the names and money it read.
    mnuAddToHighscore->setEnabled(betting);
    mnuClearHighscore->setEnabled(betting);
    mnuPlayerNames->setEnabled(betting);

    connect(mnuNewGame, &QAction::triggered, this, &GameMenu::mnuNewGame_Click);
    connect(mnuGamePaused, &QAction::triggered, this,
            [this] { ctx_.messages.info(tr("    -Game Paused-    "), tr("Game Paused")); });
    connect(mnuSeeTopHorses, &QAction::triggered, this, [this] { ctx_.shell.open<frmTopHorses>(); });
    connect(mnuSeeHighscore, &QAction::triggered, this, [this] { ctx_.shell.open<frmHighScore>(); });
    connect(mnuExitGame, &QAction::triggered, this, [this] { ctx_.shell.exitGame(); });
    connect(mnuChoosingA, &QAction::triggered, this, [this] { choosingItem_Click(0); });
    connect(mnuChoosingM, &QAction::triggered, this, [this] { choosingItem_Click(1); });
    connect(mnuPlayerNames, &QAction::triggered, this, [this] { ctx_.shell.open<frmPlayerNames>(); });
    connect(mnuSlow, &QAction::triggered, this, [this] { speedItem_Click(1); });
    connect(mnuMedium, &QAction::triggered, this, [this] { speedItem_Click(2); });
    connect(mnuFast, &QAction::triggered, this, [this] { speedItem_Click(3); });
    connect(mnuHelpIndex, &QAction::triggered, this, [this] { ctx_.shell.open<frmHelp>(); });
    connect(mnuInfo, &QAction::triggered, this, [this] { ctx_.shell.open<frmInfo>(); });

    nameMenusAloud(bar);
    markSpeed(state::readSpeed());
    markChoosing(state::readChoosingMode());
}

// Speeds are 1 slow, 2 medium and 3 fast; another value leaves all three without a tick.
void GameMenu::markSpeed(int speed)
{
    mnuSlow->setChecked(speed == 1);
    mnuMedium->setChecked(speed == 2);
    mnuFast->setChecked(speed == 3);
}

// Mode 0 is automatic and every other value counts as manual, so exactly one of the two is ticked.
void GameMenu::markChoosing(int mode)
{
    mnuChoosingA->setChecked(mode == 0);
    mnuChoosingM->setChecked(mode != 0);
}

// The write lets a menu built later, for another window, start with the same speed.
void GameMenu::speedItem_Click(int speed)
{
    markSpeed(speed);
    state::writeSpeed(speed);
}

void GameMenu::choosingItem_Click(int mode)
{
    markChoosing(mode);
    state::writeChoosingMode(mode);
    // The menu closes on the choice and a screen reader says nothing of the new mark: said here,
    // the player knows what the next race will do.
    //: Spoken by a screen reader, never shown.
    const QString automatic = tr("The place of each race is now chosen automatically.");
    //: Spoken by a screen reader, never shown.
    const QString byHand = tr("You now choose the place of each race yourself.");
    Announcer::of(window_)->say(mode == 0 ? automatic : byHand);
}

// Both hosts end at the count dialog, but only the betting window is replaced by the idle one; the
// other host stays open behind the dialog.
void GameMenu::mnuNewGame_Click()
{
    // A dialog of the last game still open would write its names or its count over the new
    // game's, or show the last count's names: it goes first, and the count dialog opens afresh.
    ctx_.shell.close<frmPlayerNames>();
    ctx_.shell.close<frmHowManyPlayers>();
    ctx_.shell.close<frmSelectingNames>();
    if (host_ == Host::Betting) {
        // Whatever was bet so far stays in the slot files; the next game's first race
        // empties them before anyone bets again.
        window_->close();
        // This object belongs to the window just closed and still uses ctx_ here, so that window
        // must not be destroyed before this handler returns.
        ctx_.shell.open<frmLeer>();
    }
    ctx_.shell.open<frmHowManyPlayers>();
}

} // namespace gx
