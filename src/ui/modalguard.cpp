/*
 * Counts living guards, so with nested boxes only the first and the last one notify GameTimer.
 */
#include "modalguard.h"

#include "gametimer.h"

namespace gx {

namespace {
int openBoxes = 0;
}

ModalGuard::ModalGuard()
{
    if (openBoxes++ == 0)
        GameTimer::boxesOpened();
}

ModalGuard::~ModalGuard()
{
    if (--openBoxes == 0)
        GameTimer::boxesClosed();
}

bool ModalGuard::anyOpen()
{
    return openBoxes > 0;
}

} // namespace gx
