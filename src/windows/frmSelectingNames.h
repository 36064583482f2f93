// frmSelectingNames: the names dialog of a new game.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "ui/gamewindow.h"
#include "ui/gametimer.h"

namespace gx {

class frmSelectingNames : public GameWindow {
    Q_OBJECT
public:
    explicit frmSelectingNames(Context& context);

    std::array<QLabel*, 5> Label{};      // Label[1] … Label[4]: "Player One:" …; index 0 unused
    std::array<QLineEdit*, 5> txtName{}; // txtName[1] … txtName[4]: players 1 to 4
    QPushButton* Command1;
    GameTimer* Timer1;

public slots:
    // Right after opening, once: the default names for the human player count.
    void Timer1_Timer();
    // Checks the names, stores them with the starting money and starts the first race.
    void Command1_Click();
};

} // namespace gx
