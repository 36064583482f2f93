// The command line: help, version and Qt's own options; everything else is refused.
#pragma once

#include <optional>

#include <QStringList>

namespace gx {

// Answers --help and --version, or refuses an unknown option or any other argument with a
// line on stderr: the exit status once answered, nothing when the game is to start. It runs
// before Qt looks for a display, so that a terminal without one gets the same answers; Qt's
// own options (-platform, -display, -style …) are let through for QApplication to take.
std::optional<int> answerCommandLine(const QStringList& arguments);

} // namespace gx
