// frmNextRace: the next race window, which announces the venue.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmNextRace : public GameWindow {
    Q_OBJECT
public:
    explicit frmNextRace(Context& context);
};

} // namespace gx
