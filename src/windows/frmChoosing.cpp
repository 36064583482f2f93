#include "frmChoosing.h"

namespace gx {

frmChoosing::frmChoosing(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
