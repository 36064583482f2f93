// The game menu that the idle window and the betting window both carry.
#pragma once

#include <QObject>

#include "ui/context.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace gx {

class GameMenu : public QObject {
    Q_OBJECT
public:
    enum class Host { Idle, Betting };
    // Builds the menu bar into window (which must have a layout) and marks the racing speed
    // and the choosing mode as "speed.dat" and "auto.dat" hold them.
    GameMenu(Context& context, QWidget* window, Host host);

    QMenuBar* bar;
    QMenu* mnuFile;
    QAction* mnuNewGame;
    QAction* mnuGamePaused;
    QAction* mnuSeeTopHorses;
    QAction* mnuSeeHighscore;
    QAction* mnuAddToHighscore; // on the idle window named mnuAddInHighscore, and disabled
    QAction* mnuClearHighscore;
    QAction* mnuExitGame;
    QMenu* mnuRacingOptions;
    QAction* mnuChoosingA;
    QAction* mnuChoosingM;
    QAction* mnuPlayerNames;
    QMenu* mnuRacingSpeed;
    QAction* mnuSlow;
    QAction* mnuMedium;
    QAction* mnuFast;
    QMenu* mnuHelp;
    QAction* mnuHelpIndex;
    QAction* mnuInfo;

private:
    void markSpeed(int speed);
    void markChoosing(int mode);
    void speedItem_Click(int speed);
    void choosingItem_Click(int mode);
    void mnuNewGame_Click();

    Context& ctx_;
    QWidget* window_;
    Host host_;
};

} // namespace gx
