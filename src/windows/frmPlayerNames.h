// frmPlayerNames: the player names dialog, for renaming the four players during a game.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "ui/gamewindow.h"

namespace gx {

class frmPlayerNames : public GameWindow {
    Q_OBJECT
public:
    explicit frmPlayerNames(Context& context);

    QLabel* Label1;                // "Player Names"
    std::array<QLabel*, 4> Label2; // Label2(0) … Label2(3): "Player One:" … "Player Four:"
    std::array<QLineEdit*, 5> txt; // txt1 … txt4: the names of players 1 to 4, index 0 unused
    QPushButton* cmdNameaenderung; // "OK", objectName "cmdNameänderung"
    QPushButton* Command2;         // "Cancel"

public slots:
    void cmdNameaenderung_Click();
    void Command2_Click();

private:
    void Form_Load();
};

} // namespace gx
