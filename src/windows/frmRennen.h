// frmRennen: the race window.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmRennen : public GameWindow {
    Q_OBJECT
public:
    explicit frmRennen(Context& context);
};

} // namespace gx
