// frmHowManyPlayers: the player count dialog of a new game.
#pragma once

#include <QLabel>
#include <QPushButton>

#include <array>

#include "ui/gamewindow.h"

namespace gx {

class frmHowManyPlayers : public GameWindow {
    Q_OBJECT
public:
    explicit frmHowManyPlayers(Context& context);

    QLabel* Label1;
    std::array<QPushButton*, 5> cmdPL{}; // cmdPL[1] … cmdPL[4]: "1" … "4"; index 0 unused

public slots:
    // Button n: n human players.
    void cmdPL_Click(int n);
};

} // namespace gx
