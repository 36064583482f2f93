#include "frmHighScore.h"

namespace gx {

frmHighScore::frmHighScore(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
