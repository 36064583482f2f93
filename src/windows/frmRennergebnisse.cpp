#include "frmRennergebnisse.h"

namespace gx {

frmRennergebnisse::frmRennergebnisse(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
