// frmInfo: the info window, the game's name, version and makers.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/gamewindow.h"
#include "ui/picture.h"

namespace gx {

class frmInfo : public GameWindow {
    Q_OBJECT
public:
    explicit frmInfo(Context& context);

    Picture* Picture1; // the logo
    QLabel* Label1;    // "Gallivex"
    QLabel* Label2;    // "Version 1.00"
    QLabel* Label3;    // the date line
    QLabel* Label5;    // the author line
    QWidget* Line1;
    QLabel* Label4; // "Windows 95/98 Version"
    QWidget* Line2;
    QPushButton* Command1;

public slots:
    void Command1_Click();
};

} // namespace gx
