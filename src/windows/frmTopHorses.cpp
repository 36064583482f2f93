#include "frmTopHorses.h"

namespace gx {

frmTopHorses::frmTopHorses(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
