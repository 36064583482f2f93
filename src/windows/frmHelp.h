// frmHelp: the help window.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmHelp : public GameWindow {
    Q_OBJECT
public:
    explicit frmHelp(Context& context);
};

} // namespace gx
