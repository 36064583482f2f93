#include "frmRennen.h"

namespace gx {

frmRennen::frmRennen(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
