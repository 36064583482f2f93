// frmHowManyPlayers: the player count dialog of a new game.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmHowManyPlayers : public GameWindow {
    Q_OBJECT
public:
    explicit frmHowManyPlayers(Context& context);
};

} // namespace gx
