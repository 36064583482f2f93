#include "frmStart.h"

namespace gx {

frmStart::frmStart(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
