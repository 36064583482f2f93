// The command line: help, version and Qt's own options; everything else is refused.
#pragma once

#include <optional>

#include <QStringList>

namespace gx {

// Whether QApplication has taken its own options (-platform, -display, -style …) out yet.
enum class QtOptions { Present, Removed };

// Answers --help and --version, or refuses an unknown option or any other argument: the exit
// status once answered, nothing when the game is to start. While Qt's own options are present
// only a command line of the game's options alone is answered, so that --help needs no display.
std::optional<int> answerCommandLine(const QStringList& arguments, QtOptions qt);

} // namespace gx
