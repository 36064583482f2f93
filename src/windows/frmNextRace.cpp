#include "frmNextRace.h"

namespace gx {

frmNextRace::frmNextRace(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
