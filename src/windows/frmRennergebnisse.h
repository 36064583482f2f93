// frmRennergebnisse: the results window, which settles the bets.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmRennergebnisse : public GameWindow {
    Q_OBJECT
public:
    explicit frmRennergebnisse(Context& context);
};

} // namespace gx
