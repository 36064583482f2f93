// frmLeer: the idle main window, shown while no game runs.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmLeer : public GameWindow {
    Q_OBJECT
public:
    explicit frmLeer(Context& context);
};

} // namespace gx
