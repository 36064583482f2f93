// frmSelectingNames: the names dialog of a new game.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmSelectingNames : public GameWindow {
    Q_OBJECT
public:
    explicit frmSelectingNames(Context& context);
};

} // namespace gx
