// Held around every modal box: while one is held, game timers keep still.
#pragma once

namespace gx {

class ModalGuard {
public:
    ModalGuard();
    ~ModalGuard();
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;
    // True while any box is open.
    static bool anyOpen();
};

} // namespace gx
