#include "frmHelp.h"

namespace gx {

frmHelp::frmHelp(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
