// frmHighScore: the high score window.
#pragma once

#include "gamewindow.h"

namespace gx {

class frmHighScore : public GameWindow {
    Q_OBJECT
public:
    explicit frmHighScore(Context& context);
};

} // namespace gx
