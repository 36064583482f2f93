#include "frmInfo.h"

namespace gx {

frmInfo::frmInfo(Context& context) : GameWindow(context, QStringLiteral("Gallivex Version 1.00"), true) {}

} // namespace gx
