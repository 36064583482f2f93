// frmStart: the start window.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmStart : public GameWindow {
    Q_OBJECT
public:
    explicit frmStart(Context& context);
};

} // namespace gx
