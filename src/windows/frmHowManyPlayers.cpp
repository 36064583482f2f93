#include "frmHowManyPlayers.h"

namespace gx {

frmHowManyPlayers::frmHowManyPlayers(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
