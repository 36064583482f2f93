// frmHaupt: the betting window.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmHaupt : public GameWindow {
    Q_OBJECT
public:
    explicit frmHaupt(Context& context);
};

} // namespace gx
