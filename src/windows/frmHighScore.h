// frmHighScore: the high score window, the five best players' names and money.
#pragma once

#include <QLabel>
#include <QPushButton>

#include <array>

#include "ui/gamewindow.h"
#include "rules/highscore.h"
#include "ui/gametimer.h"

namespace gx {

class frmHighScore : public GameWindow {
    Q_OBJECT
public:
    explicit frmHighScore(Context& context);

    QLabel* Label1;                 // "High Score"
    std::array<QLabel*, 6> lblRank; // "1." … "5.", index 0 unused
    std::array<QLabel*, 6> lbl;     // lbl1 … lbl5: the names of ranks 1 to 5
    std::array<QLabel*, 6> lbla;    // lbl1a … lbl5a: their amounts
    QPushButton* cmdOK;
    QPushButton* cmdClear;
    GameTimer* tmrStandLaden;

public slots:
    void tmrStandLaden_Timer();
    void cmdOK_Click();
    void cmdClear_Click();

private:
    void showList(const HighscoreList& list);
};

} // namespace gx
