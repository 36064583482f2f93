// The player's data folder, where the installed game keeps its state files.
#pragma once

#include <QString>

namespace gx {

// Why the folder could not be used: the folder (empty when there is none to name) and the
// system's error (0 when there is no folder at all).
struct FolderProblem {
    QString folder;
    int error = 0;
};

// The launcher names the folder in GALLIVEX_FOLDER (empty when neither XDG_DATA_HOME nor HOME
// gives one); the game makes it, with its parents, and works in it. Without the variable the
// game works in the folder it was started in. True when the game may go on.
bool enterDataFolder(FolderProblem& problem);

// The problem in the player's language, for the box and the terminal alike; it needs no
// application.
QString folderProblemText(const FolderProblem& problem);

} // namespace gx
