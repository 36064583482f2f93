#include "frmSelectingNames.h"

namespace gx {

frmSelectingNames::frmSelectingNames(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
