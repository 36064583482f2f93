// frmTopHorses: the top horses window.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmTopHorses : public GameWindow {
    Q_OBJECT
public:
    explicit frmTopHorses(Context& context);
};

} // namespace gx
