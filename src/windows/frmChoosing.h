// frmChoosing: the choosing window, where a player picks the venue.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmChoosing : public GameWindow {
    Q_OBJECT
public:
    explicit frmChoosing(Context& context);
};

} // namespace gx
