// The one measuring point the start-up and memory programs share: the first paint of a window.
#pragma once

#include <functional>

class QWidget;

namespace gx::bench {

// Once the window has been painted for the first time, prints "painted" on its own line,
// flushes, and then runs `then` (which usually ends the program).
void onFirstPaint(QWidget* window, std::function<void()> then);

// Prints "memory <step> <resident KB> <peak resident KB> <heap and stack KB> <mapped files KB>",
// to see where the peak is reached and how much of it is the libraries' own code.
void printMemory(const char* step);

// Ends the program at once with everything printed so far on its way out: the figures are
// taken, and tearing down the windows would only add to what the parent measures.
[[noreturn]] void finish();

} // namespace gx::bench
