#include "frmHaupt.h"

namespace gx {

frmHaupt::frmHaupt(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
