// frmNextRace: the next race window, which announces the venue.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "ui/gamewindow.h"
#include "ui/gametimer.h"

namespace gx {

class frmNextRace : public GameWindow {
    Q_OBJECT
public:
    explicit frmNextRace(Context& context);

    QLabel* Label1;
    QLabel* txtNextRace;
    QPushButton* cmdOK;
    GameTimer* Timer1;

    // Venue 1 to 7 sets strRennort to its caption; any other number leaves it as it was.
    static void ort(int intOrtwahl, QString& strRennort);

public slots:
    // Right after opening, once: by hand, over to the choosing window; by chance, draw the venue.
    void Timer1_Timer();
    // Empties the bet slots for the new race and goes on to betting.
    void cmdOK_Click();

private:
    void Form_Load();

    int choosingMode_ = 0; // "auto.dat" as read: 1 by hand, anything else by chance
    int venue_ = 0;        // the venue drawn, 1 to 6
    QString strRennort;    // its caption, as shown
};

} // namespace gx
