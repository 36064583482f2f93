// frmLeer: the idle main window, shown while no game runs; a new game starts from its menu.
#pragma once

#include "gamemenu.h"
#include "ui/gamewindow.h"
#include "ui/picture.h"

namespace gx {

class frmLeer : public GameWindow {
    Q_OBJECT
public:
    explicit frmLeer(Context& context);

    GameMenu* menu;
    QWidget* Line1;
    QWidget* Line2;
    Picture* Image1;

private:
    void Image1_Click();
};

} // namespace gx
