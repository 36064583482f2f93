#include "frmPlayerNames.h"

namespace gx {

frmPlayerNames::frmPlayerNames(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
