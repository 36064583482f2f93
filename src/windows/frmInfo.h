// frmInfo: the info window.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmInfo : public GameWindow {
    Q_OBJECT
public:
    explicit frmInfo(Context& context);
};

} // namespace gx
