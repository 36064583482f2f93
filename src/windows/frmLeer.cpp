#include "frmLeer.h"

namespace gx {

frmLeer::frmLeer(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
