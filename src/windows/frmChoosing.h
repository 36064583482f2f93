// frmChoosing: the choosing window, where a player picks the venue.
#pragma once

#include <QLabel>
#include <QPushButton>

#include <array>

#include "ui/gamewindow.h"
#include "ui/picture.h"

namespace gx {

class frmChoosing : public GameWindow {
    Q_OBJECT
public:
    explicit frmChoosing(Context& context);

    QLabel* Label1;
    std::array<QPushButton*, 8> cmd{};     // cmd[1] … cmd[7]: venue n on button n; index 0 unused
    std::array<gx::Picture*, 8> Picture{}; // Picture[1] … Picture[7]: over the upper part of button n

public slots:
    // A click on button n or on picture n: the next race is run at venue n.
    void venue_Click(int n);

private:
    void Form_Load();
};

} // namespace gx
