// frmPlayerNames: the player names dialog, for renaming during a game.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmPlayerNames : public GameWindow {
    Q_OBJECT
public:
    explicit frmPlayerNames(Context& context);
};

} // namespace gx
